// Grid elements, the 'GREL' objects of the Grid Tool: their defaults, their list and their creation.
#include "Commands/Element/Creation/GridElementCommands.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"

#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace {

// Reads, lists and creates Object elements whose variation marks them as grid elements. All three
// commands work on an API_Element plus the parameter list in its memo, and the two reading
// commands share DescribeGridElement. Creation starts from the tool's defaults, lays position,
// angle, length, story, layer and named parameters over them, and recomputes the size ratios only
// when A or B changed. Parameters that cannot be set become warnings, while faults in the geometry
// or story refuse the item.
constexpr Int32  GridElementVariation = 0x4752454C;	// 'GREL'
// Serves two purposes: the shortest grid line that is accepted, and the smallest own size that is
// used as a scale factor or divisor.
constexpr double GridMinLength = 0.000001;
constexpr USize  GridMaxTextUnits = 255;

// The part's own A and B and its parameter list, handed back on every path.
struct GridOwnSize {
	// When error is set, a and b are not to be used; both users of this type test it first.
	GSErrCode        error = NoError;
	double           a = 0.0;
	double           b = 0.0;
	API_AddParType** pars = nullptr;

	explicit GridOwnSize (Int32 libInd)
	{
		Int32 count = 0;
		error = ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &pars);
	}
	~GridOwnSize ()
	{
		if (pars != nullptr)
			ACAPI_DisposeAddParHdl (&pars);
	}
	// A copy would hold the same handle, and the second destructor would dispose it again.
	GridOwnSize (const GridOwnSize&) = delete;
	GridOwnSize& operator= (const GridOwnSize&) = delete;
};

// Indexed by the numeric value of API_AddParID, so the order must follow that enumeration.
constexpr const char* GridParameterTypeNames[] = {
	"Unknown", "Integer", "Length", "Angle", "RealNum", "LightSwitch", "ColorRGB", "Intensity", "LineType", "Material",
	"FillPattern", "PenColor", "String", "Boolean", "Separator", "Title", "BuildingMaterial", "Profile", "Dictionary"
};

const char* GridParameterTypeName (API_AddParID type)
{
	const Int32 id = static_cast<Int32> (type);
	// The bounds keep an id outside the table from reading past its end.
	return id >= 1 && id < static_cast<Int32> (std::size (GridParameterTypeNames)) ? GridParameterTypeNames[id] : "Unknown";
}

// These types keep their value in value.real. The first test is a range, so it depends on the
// enumeration's order from APIParT_Integer to APIParT_PenCol.
bool GridIsNumericType (API_AddParID type)
{
	return (type >= APIParT_Integer && type <= APIParT_PenCol) || type == APIParT_Boolean || type == APIParT_BuildingMaterial ||
		   type == APIParT_Profile;
}

// These types keep their value in value.uStr.
bool GridIsTextType (API_AddParID type)
{
	return type == APIParT_CString || type == APIParT_Title;
}

// One dimension above 0 is enough. An array has no single value, so the callers report only its
// dimensions or refuse to set it.
bool GridIsArray (const API_AddParType& parameter)
{
	return parameter.dim1 > 0 || parameter.dim2 > 0;
}

// Names are kept in a fixed buffer that need not hold a terminator when they fill it.
std::string_view GridParameterName (const API_AddParType& parameter)
{
	const char* end = std::find (std::begin (parameter.name), std::end (parameter.name), '\0');
	return std::string_view (parameter.name, static_cast<size_t> (end - parameter.name));
}

// The parameters as far as the handle really goes, whatever a record counts.
std::span<API_AddParType> GridParameters (API_AddParType** pars)
{
	const USize count = MemoHandleCount (pars);
	return count > 0 ? std::span<API_AddParType> (*pars, count) : std::span<API_AddParType> ();
}

// Takes the first match by name whatever its type, so that GridSetParameter can explain why it
// cannot be set. The comparison is exact, and "a" does not find "A". The pointer leads into the
// handle and is good only as long as the handle is.
API_AddParType* GridFindParameter (API_AddParType** pars, std::string_view name)
{
	for (API_AddParType& parameter : GridParameters (pars))
		if (GridParameterName (parameter) == name)
			return &parameter;
	return nullptr;
}

// The first parameter of the name that holds one number.
API_AddParType* GridFindNumber (API_AddParType** pars, std::string_view name)
{
	for (API_AddParType& parameter : GridParameters (pars))
		if (GridParameterName (parameter) == name && GridIsNumericType (parameter.typeID) && !GridIsArray (parameter))
			return &parameter;
	return nullptr;
}

// Takes the four bytes from the highest down: 0x47, 0x52, 0x45 and 0x4C give "GREL".
GS::UniString GridVariationText (Int32 variation)
{
	std::u16string text;
	for (int shift = 24; shift >= 0; shift -= 8)
		text += static_cast<char16_t> ((static_cast<UInt32> (variation) >> shift) & 0xFF);
	return GS::UniString (text);
}

// Looks for the length in three places: the AC_Length parameter, then xRatio as a plain size when
// useXYFixSize is set, then xRatio times the part's own A. With an xRatio of 2.5 and an own A of
// 2.0 the length is 5.0.
double GridLengthOf (const API_ObjectType& object, API_AddParType** pars)
{
	if (const API_AddParType* length = GridFindNumber (pars, "AC_Length"))
		return length->value.real;
	if (object.useXYFixSize)
		return object.xRatio;
	// The factor stays 1 when the part cannot be read or its own A is close to zero, and the
	// result is then the bare xRatio.
	double factor = 1.0;
	const GridOwnSize own (object.libInd);
	if (own.error == NoError && own.a > GridMinLength)
		factor = own.a;
	return object.xRatio * factor;
}

GS::UniString GridLibraryPartName (Int32 libInd)
{
	if (libInd < 1)
		return {};
	API_LibPart part {};
	part.index = libInd;
	if (ACAPI_LibraryPart_Get (&part) != NoError)
		return {};
	// ACAPI_LibraryPart_Get allocates the location and leaves it to the caller to delete.
	if (part.location != nullptr)
		delete part.location;
	return FixedFieldText (part.docu_UName);
}

GS::Array<GS::ObjectState> GridParameterList (API_AddParType** pars)
{
	GS::Array<GS::ObjectState> list;
	for (const API_AddParType& parameter : GridParameters (pars)) {
		// Separators only divide the list and carry no value.
		if (parameter.typeID == APIParT_Separator)
			continue;
		GS::ObjectState entry;
		entry.Add ("name", GS::UniString (std::string (GridParameterName (parameter))));
		entry.Add ("displayName", FixedFieldText (parameter.uDescname));
		entry.Add ("type", GS::UniString (GridParameterTypeName (parameter.typeID)));
		// Arrays are tested first because their element type may be numeric, yet value.real does
		// not hold a single number for them. A type that fits no branch is listed without a value.
		if (GridIsArray (parameter)) {
			entry.Add ("dimension1", parameter.dim1);
			entry.Add ("dimension2", parameter.dim2);
		} else if (GridIsNumericType (parameter.typeID)) {
			entry.Add ("value", parameter.value.real);
		} else if (GridIsTextType (parameter.typeID)) {
			entry.Add ("value", FixedFieldText (parameter.value.uStr));
		}
		list.Push (std::move (entry));
	}
	return list;
}

}

// The parameter handle stays the caller's. It is needed even when the parameters are not listed,
// as the length may come from it.
GS::ObjectState DescribeGridElement (const API_Element& element, API_AddParType** parameters, bool withParameters)
{
	const API_ObjectType& object = element.object;
	GS::ObjectState description;
	description.Add ("elementId", CreateGuidObjectState (element.header.guid));
	description.Add ("variation", GridVariationText (element.header.type.variationID));
	description.Add ("floorIndex", static_cast<Int32> (element.header.floorInd));
	description.Add ("layerIndex", element.header.layer.ToInt32_Deprecated ());
	description.Add ("pos", Create2DCoordinateObjectState (object.pos));
	description.Add ("angle", object.angle);
	description.Add ("length", GridLengthOf (object, parameters));
	description.Add ("xRatio", object.xRatio);
	description.Add ("yRatio", object.yRatio);
	description.Add ("useXYFixSize", object.useXYFixSize);
	description.Add ("level", object.level);
	description.Add ("libInd", object.libInd);
	description.Add ("libraryPartName", GridLibraryPartName (object.libInd));
	if (withParameters)
		description.Add ("parameters", GridParameterList (parameters));
	return description;
}

GS::ObjectState GetGridElementDefaultsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl&) const
{
	API_Element     element {};
	API_ElementMemo memo {};
	ElementMemoGuard guard (memo);
	// The variation must be set before the defaults are read, since it selects those of the grid
	// element and not of the plain object.
	element.header.type = API_ElemType (API_ObjectID, GridElementVariation);
	if (GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
		return CreateErrorResponse (err, "Failed to read the Grid Element defaults.");
	return DescribeGridElement (element, memo.params, true);
}

GS::ObjectState GetGridElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	bool includeParameters = false;
	parameters.Get ("includeParameters", includeParameters);

	GS::Array<API_Guid> objects;
	// The list covers all objects; the variation is tested element by element below.
	if (GSErrCode err = ACAPI_Element_GetElemList (API_ElemType (API_ObjectID), &objects); err != NoError)
		return CreateErrorResponse (err, "Failed to list the Object elements.");
	GS::Array<GS::ObjectState> gridElements;
	for (const API_Guid& guid : objects) {
		API_Elem_Head head {};
		head.guid = guid;
		// The header is enough to sort out other objects, so the full element is loaded only for
		// grid elements. Elements that cannot be read are left out of the list.
		if (ACAPI_Element_GetHeader (&head) != NoError || head.type.variationID != GridElementVariation)
			continue;
		API_Element element {};
		element.header.guid = guid;
		if (ACAPI_Element_Get (&element) != NoError)
			continue;
		API_ElementMemo memo {};
		// Declared inside the loop so that each element's memo is released before the next one is
		// read.
		ElementMemoGuard guard (memo);
		ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_AddPars);
		gridElements.Push (DescribeGridElement (element, memo.params, includeParameters));
	}
	GS::ObjectState answer;
	answer.Add ("gridElements", std::move (gridElements));
	return answer;
}

namespace {

struct GridItemState {
	// Set when A or B was written, which tells GridCreateItem that xRatio and yRatio no longer
	// match the parameters.
	bool                        sizeChanged = false;
	GS::Array<GS::UniString>    warnings;
};

// Sets one named parameter from the item; what cannot be set becomes a warning.
void GridSetParameter (API_AddParType** pars, const GS::ObjectState& entry, GridItemState& state)
{
	GS::UniString name;
	if (!entry.Get ("name", name) || pars == nullptr) {
		state.warnings.Push ("parameter without a name was ignored");
		return;
	}
	const std::string       utf8 = name.ToUTF8 ();
	API_AddParType* parameter = GridFindParameter (pars, utf8);
	if (parameter == nullptr) {
		state.warnings.Push ("unknown parameter '" + name + "'");
		return;
	}
	if (GridIsArray (*parameter)) {
		state.warnings.Push ("array parameter '" + name + "' is not supported");
		return;
	}
	if (GridIsNumericType (parameter->typeID)) {
		double number = 0.0;
		bool   flag = false;
		// A number is tried first and a boolean second, with true stored as 1.0 and false as 0.0.
		if (entry.Get ("value", number))
			parameter->value.real = number;
		else if (entry.Get ("value", flag))
			parameter->value.real = flag ? 1.0 : 0.0;
		else {
			state.warnings.Push ("parameter '" + name + "' needs a number or boolean value");
			return;
		}
	} else if (GridIsTextType (parameter->typeID)) {
		GS::UniString text;
		if (!entry.Get ("value", text)) {
			state.warnings.Push ("parameter '" + name + "' needs a string value");
			return;
		}
		// The field holds 255 units and its terminator; the cut never splits a surrogate pair.
		text.TruncateToUtf16Units (GridMaxTextUnits);
		const std::u16string& units = text.ToUtf16 ();
		// The whole field is cleared first, so a shorter text leaves no tail of the old one and
		// always ends in a terminator.
		std::fill (std::begin (parameter->value.uStr), std::end (parameter->value.uStr), u'\0');
		std::copy (units.begin (), units.end (), parameter->value.uStr);
	} else {
		state.warnings.Push ("parameter '" + name + "' has an unsupported type");
		return;
	}
	// Reached only when the value was really stored, since each refusal above returns.
	if (utf8 == "A" || utf8 == "B")
		state.sizeChanged = true;
}

// Without 'lengthMode' the mode is "length"; any other mode leaves the part's own length
// parameters alone.
void GridApplyLength (API_AddParType** pars, const GS::ObjectState& item, double length, GridItemState& state)
{
	GS::UniString mode ("length");
	item.Get ("lengthMode", mode);
	if (mode != "length")
		return;
	// AC_Length is preferred. A is the fallback, and only that path touches the size, so only
	// there do the ratios have to be computed again.
	if (API_AddParType* acLength = GridFindNumber (pars, "AC_Length")) {
		acLength->value.real = length;
	} else if (API_AddParType* a = GridFindNumber (pars, "A")) {
		a->value.real = length;
		state.sizeChanged = true;
	}
}

// xRatio and yRatio follow A and B as multiples of the part's own size.
GS::Optional<GS::UniString> GridApplySize (API_ObjectType& object, API_AddParType** pars, GSErrCode& err)
{
	double ownA = 1.0;
	double ownB = 1.0;
	// With useXYFixSize the ratios are the sizes themselves, so the divisors stay 1. Otherwise a
	// part with an own A of 2.0 and a wanted A of 5.0 gets an xRatio of 2.5.
	if (!object.useXYFixSize) {
		const GridOwnSize own (object.libInd);
		if (own.error != NoError) {
			err = own.error;
			return GS::UniString ("Failed to read the library part's own A and B.");
		}
		// An own size close to zero would blow up the division, so 1 is used in its place.
		ownA = own.a > GridMinLength ? own.a : 1.0;
		ownB = own.b > GridMinLength ? own.b : 1.0;
	}
	if (const API_AddParType* a = GridFindNumber (pars, "A"))
		object.xRatio = a->value.real / ownA;
	if (const API_AddParType* b = GridFindNumber (pars, "B"))
		object.yRatio = b->value.real / ownB;
	return {};
}

// Creates one grid element and returns its id or an error. The prefix names the item in errors and
// warnings alike.
GS::ObjectState GridCreateItem (const GS::ObjectState& item, const GS::UniString& prefix, GS::Array<GS::UniString>& warnings)
{
	API_Element     element {};
	API_ElementMemo memo {};
	ElementMemoGuard guard (memo);
	element.header.type = API_ElemType (API_ObjectID, GridElementVariation);
	if (GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
		return CreateErrorResponse (err, prefix + "Failed to read the Grid Element defaults.");

	const GS::ObjectState* begObject = item.GetObject ("begCoordinate");
	const GS::ObjectState* endObject = item.GetObject ("endCoordinate");
	const API_Coord        beg = begObject != nullptr ? Get2DCoordinateFromObjectState (*begObject) : API_Coord { 0.0, 0.0 };
	const API_Coord        end = endObject != nullptr ? Get2DCoordinateFromObjectState (*endObject) : API_Coord { 0.0, 0.0 };
	const double           dx = end.x - beg.x;
	const double           dy = end.y - beg.y;
	const double           length = std::hypot (dx, dy);
	// Without two distinct points the line has no direction. The negated form refuses a NaN length
	// as well.
	if (!(length >= GridMinLength))
		return CreateErrorResponse (APIERR_BADPARS, prefix + "begCoordinate and endCoordinate are the same point.");
	// A story that does not fit 16 bits is refused rather than wrapped onto another one.
	short floorIndex = 0;
	if (item.Contains ("floorIndex") && !item.Get ("floorIndex", floorIndex))
		return CreateErrorResponse (APIERR_BADPARS, prefix + OutOfRangeMessage ("floorIndex"));

	API_ObjectType& object = element.object;
	object.pos = beg;
	// The object sits at the begin point and is turned towards the end point: from (0, 0) to (0,
	// 5) the length is 5 and the angle a quarter turn, in radians.
	object.angle = std::atan2 (dy, dx);
	GridItemState state;
	// Runs before the named parameters, so an explicit A or AC_Length in 'parameters' wins over
	// the length taken from the coordinates.
	GridApplyLength (memo.params, item, length, state);
	if (item.Contains ("floorIndex"))
		element.header.floorInd = floorIndex;
	Int32 layer = 0;
	if (item.Get ("layerIndex", layer) && layer > 0)
		element.header.layer = API_AttributeIndex (layer);

	ObjectItems parameters;
	if (GetObjectItems (item, "parameters", parameters))
		for (const GS::ObjectState& entry : parameters)
			GridSetParameter (memo.params, entry, state);
	// Passed on before the element is created, so the warnings reach the caller even when a later
	// step fails.
	for (const GS::UniString& warning : state.warnings)
		warnings.Push (prefix + warning);

	// Must follow both the length and the parameters, because the ratios are computed from the
	// final A and B.
	if (state.sizeChanged) {
		GSErrCode err = NoError;
		if (auto message = GridApplySize (object, memo.params, err); message.HasValue ())
			return CreateErrorResponse (err, prefix + *message);
	}
	if (GSErrCode err = ACAPI_Element_Create (&element, &memo); err != NoError)
		return CreateErrorResponse (err, prefix + "Failed to create the Grid Element.");
	return CreateIdObjectState ("elementId", element.header.guid);
}

}

GS::ObjectState CreateGridElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "gridElements", items);

	GS::Array<GS::ObjectState> results;
	GS::Array<GS::UniString>   warnings;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Grid Elements", [&] () -> GSErrCode {
		// Each item adds one result, an id or an error, so the positions match the input. The
		// number in the prefix counts from 0.
		for (UIndex i = 0; i < items.GetSize (); ++i)
			results.Push (GridCreateItem (items[i], GS::UniString::Printf ("item %u: ", i), warnings));
		// Returned even when items failed, so one bad item does not fail the step for the others.
		return NoError;
	});
	// When the step itself did not run, its error is the whole answer, without element or warning
	// lists.
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState answer;
	answer.Add ("elements", std::move (results));
	answer.Add ("warnings", std::move (warnings));
	return answer;
}
