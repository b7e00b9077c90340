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
    /// Creates Database1 with its stored parameter list and runs DataModuleCreate.
    explicit TDataModule_Library(QObject *owner = nullptr,
                                 InstallationSettings settings = InstallationSettings::load());
    ~TDataModule_Library() override;

    db::Database Database1{libraryDatabases(), libraryDatabaseName()};

    /// The stored parameter list (installation values filled in from the settings).
    QStringList storedParams() const;

    /// Binds Database1 to the host's handle, replaces its parameter list by the session
    /// parameters and selects their LANGUAGE (1 when missing or not an integer).
    void bindToHost(const void *handle);

    /// Reads the "*BDE*" session rows in n_value order as KEY=VALUE lines (ended by CR LF)
    /// and deletes them.
    QString LeParametrosSessao();

    /// Runs when Database1 opened a connection of its own: role, national formats, company.
    void Database1AfterConnect(db::Database &sender);

    /// Loads the optional translation file of the toolkit's texts from the folder (the host
    /// executable's folder by default) and activates it.
    void DataModuleCreate(const QString &folder = hostExecutableFolder());

    /// Makes a company current in the database session.
    void SetEmpresa(double codigo_empresa);

    static QString hostExecutableFolder();

private:
    InstallationSettings m_settings;
};

/// An integer read strictly: digits with an optional sign, nothing else; else fallback.
int strictIntOr(const QString &text, int fallback);

} // namespace vorna::est03::shell
