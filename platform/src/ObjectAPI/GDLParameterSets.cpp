// GDL::Parameters over a stored parameter list: positions, type codes, and values by kind.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "Core/FixedText.hpp"
#include "GSRoot/CH.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>

namespace {

using acstub::StoredAddPar;

// Sorts the many type codes by the setter that may write them. Integer, Real and Boolean values
// all live in the same double field, so this kind is what keeps SetInteger off a length and
// SetReal off a boolean. None covers types that no setter accepts, such as separators and titles.
enum class GdlParKind { None, Integer, Real, Text, Boolean };

Int32 GdlParTypeCode (API_AddParID type)
{
	switch (type) {
		case APIParT_Integer: return GDL::ParIntegerType;
		case APIParT_Separator: return GDL::ParSeparatorType;
		case APIParT_Title: return GDL::ParTitleType;
		case APIParT_Dictionary: return GDL::ParDictionaryType;
		default: return static_cast<Int32> (type);	// the other codes are the same
	}
}

// A line type, a pen or a building material counts as Integer, so SetInteger writes it and SetReal
// answers ParametersWrongKind. A type that falls to None can still be read through GetReal, but
// every setter refuses it.
GdlParKind GdlParKindOf (const StoredAddPar& par)
{
	switch (par.typeID) {
		case APIParT_Integer:
		case APIParT_LineTyp:
		case APIParT_Mater:
		case APIParT_FillPat:
		case APIParT_PenCol:
		case APIParT_BuildingMaterial:
		case APIParT_Profile:
			return GdlParKind::Integer;
		case APIParT_Length:
		case APIParT_Angle:
		case APIParT_RealNum:
		case APIParT_LightSw:
		case APIParT_ColRGB:
		case APIParT_Intens:
			return GdlParKind::Real;
		case APIParT_CString:
			return GdlParKind::Text;
		case APIParT_Boolean:
			return GdlParKind::Boolean;
		default:
			return GdlParKind::None;
	}
}

// A second dimension below 1 counts as one column, so an array with dim1 5 and dim2 0 has 5 items
// rather than none.
Int32 GdlColumns (const StoredAddPar& par)
{
	return par.dim2 < 1 ? 1 : par.dim2;
}

// The item's place in the row-by-row array lists; -1 outside the array.
long GdlItemPlace (const StoredAddPar& par, Int32 row, Int32 column)
{
	if (!par.IsArray () || row < 1 || row > par.dim1 || column < 1 || column > GdlColumns (par))
		return -1;
	// Rows and columns count from 1: with 3 columns, row 2 and column 3 give (2 - 1) * 3 + (3 - 1)
	// = place 5.
	return static_cast<long> (row - 1) * GdlColumns (par) + (column - 1);
}

// The pointer leads into the stored list, so it is good only until that list changes its size. An
// index outside the list answers null, which each caller tests before use.
StoredAddPar* GdlParAt (GDL::Parameters::Data& data, Int32 index)
{
	return index >= 0 && static_cast<size_t> (index) < data.pars.size () ? &data.pars[static_cast<size_t> (index)] : nullptr;
}

// The length is bounded by the field's size, so a name that fills the whole field without a
// closing zero is still read correctly.
std::string GdlParName (const StoredAddPar& par)
{
	return std::string (par.name, strnlen (par.name, sizeof (par.name)));
}

double GdlRealItem (const StoredAddPar& par, Int32 row, Int32 column)
{
	const long place = GdlItemPlace (par, row, column);
	// An array that was never written may have lists shorter than its dimensions; its items then
	// read as 0.0 instead of reaching past the end.
	return place >= 0 && static_cast<size_t> (place) < par.arrayValues.size () ? par.arrayValues[static_cast<size_t> (place)] : 0.0;
}

// The array lists hold dim1 x dim2 items once anything is written to them.
void GdlFillArray (StoredAddPar& par)
{
	// Resizing keeps the items already there and adds zeros or empty texts, so the first write to
	// one item gives all the others a defined value. A negative dim1 counts as 0.
	const size_t count = static_cast<size_t> (std::max (par.dim1, 0)) * static_cast<size_t> (GdlColumns (par));
	if (par.typeID == APIParT_CString)
		par.arrayTexts.resize (count);
	else
		par.arrayValues.resize (count, 0.0);
}

// Logs the setter; an injected refusal answers its code cut to the setters' 16 bits.
Int16 GdlSetterCall (const char* function, const StoredAddPar* par)
{
	return static_cast<Int16> (acstub::Call (function, par != nullptr ? GdlParName (*par) : std::string ()));
}

// Shared by the number, integer and boolean setters. The call is logged before the index is
// tested, so an injected refusal wins over a bad index or a wrong kind. Row 0 means the
// parameter's single value; any other row means an array item.
Int16 GdlSetReal (GDL::Parameters::Data& data, const char* function, Int32 index, Int32 row, Int32 column, double value, GdlParKind kind)
{
	StoredAddPar* par = GdlParAt (data, index);
	if (Int16 err = GdlSetterCall (function, par))
		return err;
	if (par == nullptr)
		return GDL::ParametersBadIndex;
	// The kinds must match exactly, with no conversion between them; infinities and NaN are
	// refused with the same code.
	if (GdlParKindOf (*par) != kind || !std::isfinite (value))
		return GDL::ParametersWrongKind;
	if (row == 0) {
		if (par->IsArray ())
			return GDL::ParametersWrongKind;
		par->value.real = value;
		return 0;
	}
	const long place = GdlItemPlace (*par, row, column);
	if (place < 0)
		return GDL::ParametersBadIndex;
	// Filled only once the place is known to be valid: a refused call leaves the lists as they
	// were, and the place is sure to lie inside them afterwards.
	GdlFillArray (*par);
	par->arrayValues[static_cast<size_t> (place)] = value;
	return 0;
}

// Keeps the same order of checks and the same meaning of row 0 as GdlSetReal, but writes to the
// text field or the text list.
Int16 GdlSetText (GDL::Parameters::Data& data, const char* function, Int32 index, Int32 row, Int32 column, const GS::UniString& value)
{
	StoredAddPar* par = GdlParAt (data, index);
	if (Int16 err = GdlSetterCall (function, par))
		return err;
	if (par == nullptr)
		return GDL::ParametersBadIndex;
	if (GdlParKindOf (*par) != GdlParKind::Text)
		return GDL::ParametersWrongKind;
	if (row == 0) {
		if (par->IsArray ())
			return GDL::ParametersWrongKind;
		acstub::model::CopyToFixedText (par->value.uStr, value);
		return 0;
	}
	const long place = GdlItemPlace (*par, row, column);
	if (place < 0)
		return GDL::ParametersBadIndex;
	GdlFillArray (*par);
	par->arrayTexts[static_cast<size_t> (place)] = value.ToUtf16 ();
	return 0;
}

}

namespace GDL {

Parameters::Parameters () : data (std::make_unique<Data> ()) {}
Parameters::Parameters (const Parameters& other) : data (std::make_unique<Data> (*other.data)) {}
// Moves the contents, not the pointer: the moved-from object keeps a Data of its own, so its
// methods can still dereference it.
Parameters::Parameters (Parameters&& other) noexcept : data (std::make_unique<Data> (std::move (*other.data))) {}
Parameters& Parameters::operator= (const Parameters& other)
{
	*data = *other.data;
	return *this;
}
Parameters& Parameters::operator= (Parameters&& other) noexcept
{
	*data = std::move (*other.data);
	return *this;
}
Parameters::~Parameters () = default;

Int32 Parameters::GetParameterCount () const
{
	return static_cast<Int32> (data->pars.size ());
}

// Answers a pointer into the stored record, not a copy, so it must not be kept across changes to
// the list. A bad index and an empty name both answer null.
const char* Parameters::GetParameterName (Int32 index) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	return par != nullptr && par->name[0] != 0 ? par->name : nullptr;
}

Int32 Parameters::GetParameterType (Int32 index, bool& isArray, Int32& dim1, Int32& dim2) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	if (par == nullptr) {
		isArray = false;
		dim1 = dim2 = 0;
		return -1;
	}
	isArray = par->IsArray ();
	dim1 = isArray ? par->dim1 : 0;
	dim2 = isArray ? par->dim2 : 0;
	return GdlParTypeCode (par->typeID);
}

// Case does not matter, and the first match wins when two names differ only in case.
Int32 Parameters::GetParameterIndex (const char* name) const
{
	if (name == nullptr)
		return -1;
	for (size_t i = 0; i < data->pars.size (); ++i)
		if (CHCompareTexts (GdlParName (data->pars[i]).c_str (), name, CHCaseInsensitive) == 0)
			return static_cast<Int32> (i);
	return -1;
}

// An array or a text parameter reads as 0.0 here, the same answer as a bad index.
double Parameters::GetReal (Int32 index) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	return par != nullptr && !par->IsArray () && GdlParKindOf (*par) != GdlParKind::Text ? par->value.real : 0.0;
}

Int32 Parameters::GetInteger (Int32 index) const
{
	// Integers are stored as doubles, so the value is rounded, not cut: 2.9999999 gives 3 and -2.5
	// gives -3.
	return static_cast<Int32> (std::lround (GetReal (index)));
}

bool Parameters::GetBool (Int32 index) const
{
	return GetReal (index) != 0.0;
}

GS::UniString Parameters::GetString (Int32 index) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	if (par == nullptr || par->IsArray () || GdlParKindOf (*par) != GdlParKind::Text)
		return {};
	// The text ends at the first zero or, if the field is full, at the field's end.
	return GS::UniString (std::u16string (par->value.uStr, std::find (std::begin (par->value.uStr), std::end (par->value.uStr), u'\0')));
}

double Parameters::GetRealItem (Int32 index, Int32 row, Int32 column) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	return par != nullptr && GdlParKindOf (*par) != GdlParKind::Text ? GdlRealItem (*par, row, column) : 0.0;
}

Int32 Parameters::GetIntegerItem (Int32 index, Int32 row, Int32 column) const
{
	return static_cast<Int32> (std::lround (GetRealItem (index, row, column)));
}

bool Parameters::GetBoolItem (Int32 index, Int32 row, Int32 column) const
{
	return GetRealItem (index, row, column) != 0.0;
}

GS::UniString Parameters::GetStringItem (Int32 index, Int32 row, Int32 column) const
{
	const StoredAddPar* par = GdlParAt (*data, index);
	if (par == nullptr || GdlParKindOf (*par) != GdlParKind::Text)
		return {};
	const long place = GdlItemPlace (*par, row, column);
	return place >= 0 && static_cast<size_t> (place) < par->arrayTexts.size () ? GS::UniString (par->arrayTexts[static_cast<size_t> (place)]) : GS::UniString ();
}

Int16 Parameters::SetReal (Int32 index, double value)
{
	return GdlSetReal (*data, "GDL::Parameters::SetReal", index, 0, 0, value, GdlParKind::Real);
}

Int16 Parameters::SetInteger (Int32 index, Int32 value)
{
	return GdlSetReal (*data, "GDL::Parameters::SetInteger", index, 0, 0, value, GdlParKind::Integer);
}

Int16 Parameters::SetBool (Int32 index, bool value)
{
	return GdlSetReal (*data, "GDL::Parameters::SetBool", index, 0, 0, value ? 1.0 : 0.0, GdlParKind::Boolean);
}

Int16 Parameters::SetString (Int32 index, const GS::UniString& value)
{
	return GdlSetText (*data, "GDL::Parameters::SetString", index, 0, 0, value);
}

Int16 Parameters::SetRealItem (Int32 index, Int32 row, Int32 column, double value)
{
	// Row 0 would mean the single value to GdlSetReal, so a row of 0 or below is passed as -1,
	// which GdlItemPlace rejects. The caller gets ParametersBadIndex and the single value stays
	// untouched. The other item setters do the same.
	return GdlSetReal (*data, "GDL::Parameters::SetRealItem", index, row <= 0 ? -1 : row, column, value, GdlParKind::Real);
}

Int16 Parameters::SetIntegerItem (Int32 index, Int32 row, Int32 column, Int32 value)
{
	return GdlSetReal (*data, "GDL::Parameters::SetIntegerItem", index, row <= 0 ? -1 : row, column, value, GdlParKind::Integer);
}

Int16 Parameters::SetBoolItem (Int32 index, Int32 row, Int32 column, bool value)
{
	return GdlSetReal (*data, "GDL::Parameters::SetBoolItem", index, row <= 0 ? -1 : row, column, value ? 1.0 : 0.0, GdlParKind::Boolean);
}

Int16 Parameters::SetStringItem (Int32 index, Int32 row, Int32 column, const GS::UniString& value)
{
	return GdlSetText (*data, "GDL::Parameters::SetStringItem", index, row <= 0 ? -1 : row, column, value);
}

}
