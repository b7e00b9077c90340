#include "platform/db/sqlite/OracleFunctions.h"
