// GDL parameter lists as the stand-in's project keeps them: records that own their array items and
// item descriptions, the converters to and from the API's handles, value lists and parameter scripts.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/UniString.hpp"

#include <string>
#include <vector>

namespace acstub {

// One stored parameter. The record's own handles (paramDescriptions, value.array) stay null: the
// array items and item descriptions live in the vectors, so copies never share a handle. Made
// implicitly from an API record, whose handles are read (not taken) when it has them.
struct StoredAddPar : API_AddParType {
	std::vector<double>         arrayValues;		// numeric array items, row by row
	std::vector<std::u16string> arrayTexts;			// text array items (APIParT_CString, APIParT_Title)
	std::vector<std::u16string> itemDescriptions;	// none, or one per array item

	StoredAddPar () : API_AddParType {} {}
	StoredAddPar (const API_AddParType& record);

	bool IsArray () const { return typeMod == API_ParArray; }
	bool IsTextType () const { return typeID == APIParT_CString || typeID == APIParT_Title; }

	// Builders for tests and the sample; each answers the parameter itself.
	StoredAddPar& Described (const GS::UniString& description, const GS::UniString& valueDescription = {});
	StoredAddPar& WithFlags (UInt16 parFlags);
	StoredAddPar& WithIndex (short parIndex);
	StoredAddPar& WithItemDescriptions (const std::vector<GS::UniString>& descriptions);
};

using StoredAddPars = std::vector<StoredAddPar>;

// A numeric array of rows x columns items given row by row (missing items are 0), and a text array.
StoredAddPar MakeArrayPar (const char* name, API_AddParID type, Int32 rows, Int32 columns, const std::vector<double>& values);
StoredAddPar MakeTextArrayPar (const char* name, Int32 rows, Int32 columns, const std::vector<GS::UniString>& texts);

// A fresh handle of the records with their own array and description handles, as Archicad hands
// lists out (arrays padded to dim1 x dim2 items); an empty list gives an empty handle. APIERR_MEMFULL when an
// allocation fails (nothing is left allocated then).
GSErrCode StoredParsToHandle (const StoredAddPars& pars, API_AddParType*** handle);
// The records of a caller's handle, read as far as the handle and its inner blocks go.
StoredAddPars StoredParsFromHandle (API_AddParType** const handle);
// Frees the list with every record's inner handles; *handle becomes null.
void DisposeAddParHandle (API_AddParType*** handle);

// ---- value lists and parameter scripts (kept with the library part) ---------------------------

// What a parameter may take: texts or numeric entries; a locked parameter cannot be changed.
struct ParameterValueList {
	bool                        locked = false;
	bool                        canCustom = true;
	std::vector<std::u16string> texts;
	std::vector<API_VLNumType>  numbers;
};

API_VLNumType ValueListSingle (double value, const GS::UniString& description = {});
// lower <= value <= upper: the closed range the parameter script clamps a value into.
API_VLNumType ValueListRange (double lower, double upper, const GS::UniString& description = {});
API_VLNumType ValueListStep (double begin, double step, const GS::UniString& description = {});

// A parameter the part's script derives from two others: target = factor1 x factor2.
struct DerivedParameter {
	std::string target;
	std::string factor1;
	std::string factor2;
};

// Appends parameters to the part's own list; false when there is no such part.
bool AddLibraryPartParameters (Int32 libInd, const StoredAddPars& params);
// The index of the loaded part with the document name; 0 when none.
Int32 FindLibraryPartIndex (const GS::UniString& name);

// Gives the part's parameter of that name its value list; false when there is no such part.
bool SetParameterValueList (Int32 libInd, const std::string& name, const ParameterValueList& values);
// The part's parameter script recomputes target as factor1 x factor2 whenever a parameter of the
// list changes (an area from A and B); false when there is no such part.
bool AddDerivedParameter (Int32 libInd, const std::string& target, const std::string& factor1, const std::string& factor2);

// The parameter that a symbol label's part takes from the label's own text size (textSize): a
// value written into the list is not kept.
constexpr const char* LabelTextSizeParameter = "txtSize";

// Whether a parameter list is open (ACAPI_LibraryPart_OpenParameters) and not yet closed.
bool IsParameterListOpen ();

}
