#pragma once
// The data module of the library: the database component every query runs on
// ("Data_Base"), the binding to the host's connection with the session parameters the host
// left in the database, the language choice, and the login of its own when no host
// connection was handed over.

#include "est03/shell/InstallationSettings.h"
#include "est03/shell/LibraryQuery.h"
#include "platform/db/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vorna::est03::shell {

class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    /// Creates Database1 with its stored parameter list.
    explicit TDataModule_Library(QObject *owner = nullptr,
                                 InstallationSettings settings = InstallationSettings::load());
    ~TDataModule_Library() override;

    db::Database Database1{libraryDatabases(), libraryDatabaseName()};

    /// The stored parameter list (installation values filled in from the settings).
    QStringList storedParams() const;

    /// Binds Database1 to the host's handle, replaces its parameter list by the session
    /// parameters and takes their LANGUAGE (1 when missing or not an integer) as language().
    /// The windows' language follows it in the plug-in (est03/plugin/LibraryLanguage.h).
    void bindToHost(const void *handle);

    /// The language the host's session parameters chose at the last binding (1 before any).
    int language() const { return m_language; }

    /// Reads the "*BDE*" session rows in n_value order as KEY=VALUE lines (ended by CR LF)
    /// and deletes them.
    QString LeParametrosSessao();

    /// Runs when Database1 opened a connection of its own: role, national formats, company.
    void Database1AfterConnect(db::Database &sender);

    /// Makes a company current in the database session.
    void SetEmpresa(double codigo_empresa);

    /// The host executable's folder, where the toolkit's translation file is looked for.
    static QString hostExecutableFolder();

private:
    InstallationSettings m_settings;
    int m_language = 1;
};

/// An integer read strictly: digits with an optional sign, nothing else; else fallback.
int strictIntOr(const QString &text, int fallback);

} // namespace vorna::est03::shell
