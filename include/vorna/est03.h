#ifndef VORNA_EST03_H
#define VORNA_EST03_H
/*
 * libest03.so: the physical stock of finished product report ("EST03 - Estoque Físico de
 * Produto Acabado"), a plug-in of the plant's desktop application.
 *
 * Calling order, all on the host's user-interface thread:
 *   1. dlopen the library: its load sequence creates the library-wide windows (and a Qt
 *      application when the host has none; a display is needed, or QT_QPA_PLATFORM).
 *   2. DBSync with the host's open connection, before any report window is opened.
 *   3. Ex_F_REstoqueGeral as often as wanted.
 *   4. Close every report window, then LibExit once.
 *   5. dlclose. No export may be called after LibExit.
 *
 * No exception leaves an export. A call that fails sets status->failed and writes the
 * error text into status->message; with a null status the library shows the error itself.
 */
#include "vorna/db.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Est03CallStatus {
    int failed;          /* 0, or 1 when the call failed */
    char message[1024];  /* UTF-8 error text when failed, cut to fit */
} Est03CallStatus;

/*
 * Binds the library to the host's connection: installs the library's error dialog as its
 * exception handler, borrows the connection (it must be a live connection of the engine's
 * session: any other handle is refused with "Database handle owned by a different
 * session"), reads and deletes the session parameter rows ("*BDE*" + key in
 * vorna.vorna_session) and selects the user's LANGUAGE (1 Portuguese, 2 Spanish,
 * 3 English). reserved is not used.
 */
void DBSync(Est03CallStatus *status, VornaDbHandle database, void *reserved);

/*
 * Opens a new report window. modal: any non-zero value. A modal call first compares the
 * database server's clock with the local one and returns when the user closes the window;
 * a non-modal call returns at once. Clocks more than three hours apart: the library shows
 * its warning, opens no window and reports the call as failed with the warning's text.
 * VORNA_SYSDATE (an ISO date-time), when set, is the local clock, as it is the database
 * clock of the demo plant: one fixed clock.
 */
void Ex_F_REstoqueGeral(Est03CallStatus *status, unsigned char modal);

/* Destroys the library-wide instances; only dlclose may follow. */
void LibExit(void);

#ifdef __cplusplus
}
#endif

#endif
