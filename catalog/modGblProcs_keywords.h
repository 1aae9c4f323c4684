// Rebuilding the keyword data of every catalog that has a keyword table: the
// keyword procedures of the record store.
#pragma once

#include "catalog/catalog_keywords.h"
