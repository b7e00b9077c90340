#pragma once
// The query pipelines moved to their own target (vornareportquery, platform/report/query);
// this path serves the callers not yet moved to the new one.

#include "platform/report/query/QueryCursor.h"
