// A loadable SQLite extension with the database layer's text rules (the JET
// collation, case-insensitive like, Windows-1252 upper/lower), so that the
// sqlite3 command-line tool can read and check our files:
//   sqlite3 -cmd ".load build/platform/libeqjet" Fnlx.mdb "PRAGMA integrity_check"
#include "platform/dao/dao_internal.h"

#include <sqlite3.h>

extern "C" {

__attribute__((visibility("default"))) int sqlite3_eqjet_init(sqlite3* db, char**, const void*)
{
    dao::detail::registerFunctions(db);
    return SQLITE_OK;
}

__attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** error, const void* api)
{
    return sqlite3_eqjet_init(db, error, api);
}
}
