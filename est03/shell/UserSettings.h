#pragma once
// The user's own choices, kept between sessions in the user's settings file, never in the
// plant database: the filters last used, the named filter sets, the folder of the last
// export. Apart from the installation settings, which hold secrets and are read only.
//
// File: $VORNA_USER_SETTINGS, else $XDG_CONFIG_HOME/vorna/est03-user.ini
// (~/.config/vorna/est03-user.ini).

#include <QSettings>
#include <QString>

#include <memory>

namespace vorna::est03::shell {

QString userSettingsPath();

/// The user's settings file, read now and written when the object goes.
std::unique_ptr<QSettings> userSettings();

} // namespace vorna::est03::shell
