// The resource manager over the add-on's own resource file.
#pragma once

#include "GSRoot/UniString.hpp"

constexpr GSType MakeResType (const char (&code)[5])
{
	return (GSType (UInt8 (code[0])) << 24) | (GSType (UInt8 (code[1])) << 16) | (GSType (UInt8 (code[2])) << 8) | GSType (UInt8 (code[3]));
}

GSResModule ACAPI_GetOwnResModule ();

// Reads item `index` (from 1) of string list `listId`; false when there is no such item.
bool RSGetIndString_ParamAdapter (GS::UniString* result, GSResID listId, Int32 index, GSResModule resModule);

// Loads a resource into a new memory handle that the caller releases; nullptr when it is absent.
GSHandle RSLoadResource_ParamAdapter (GSType resType, GSResModule resModule, GSResID resId, const char* sourceFile, int sourceLine);
