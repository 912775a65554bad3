// GS::HashSet lives beside GS::HashTable.
#pragma once

#include "GSRoot/HashTable.hpp"
