#ifndef VORNA_DB_H
#define VORNA_DB_H
/*
 * C interface of the database engine (libvornadb.so) for a host application.
 *
 * A host opens a connection by driver name and parameter text, keeps it open while it
 * uses the plug-in libraries, passes the handle to their DBSync, and closes it at the end.
 * The handle is opaque: the engine checks that it is a live connection of its session
 * before using it, and never dereferences a handle it does not know.
 */
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A live connection of the engine's default session. */
typedef struct VornaDbConnection *VornaDbHandle;

/*
 * Opens a connection. driver: "SQLITE"; params: KEY=VALUE lines separated by line breaks
 * (for SQLite: "DATABASE NAME=/path/plant.db", optional "USER NAME=...").
 * Returns NULL on failure and writes the reason, cut to fit, into error (when given).
 */
VornaDbHandle vorna_db_open(const char *driver, const char *params, char *error,
                            size_t errorSize);

/*
 * Closes a connection opened by vorna_db_open. Returns 0, or -1 (writing the reason) when
 * the handle is not a live connection of the engine's session.
 */
int vorna_db_close(VornaDbHandle handle, char *error, size_t errorSize);

#ifdef __cplusplus
}
#endif

#endif
