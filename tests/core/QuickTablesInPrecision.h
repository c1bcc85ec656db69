// The constants of the quick path of Ln and TwoToPowerMinusOne computed in
// multiple precision, from their definitions (ExtendedQuickTables.h), and
// rounded to fixed point: what the tables the library carries must equal.
#pragma once

#include "ExtendedQuickTables.h"

numtext::detail::QuickTables QuickTablesInPrecision();
