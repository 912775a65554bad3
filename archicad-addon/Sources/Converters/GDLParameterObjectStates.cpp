// GDL::Parameters to a JSON parameter list and a JSON change list back onto the set.
#include "Converters/GDLParameterObjectStates.hpp"

#include "Converters/GDLArrayValues.hpp"
#include "Converters/GDLParameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/GDLParameters.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>

namespace {

// How a parameter's value items travel: the getter and setter used and the JSON kind of an item.
// A switch is a real in the set and "On" or "Off" in JSON.
enum class GDLObjectStateKind { Integer, Real, Switch, Text, Boolean };

// typeName is the parameter list's type (its name is the list form's too).
struct GDLObjectStateType {
	// Holds the number that GetParameterType gives for the set, while typeName belongs to the
	// parameter list's own numbering and feeds the name lookup. The two numberings are kept apart,
	// so a new entry needs both.
	Int32              code;
	API_AddParID       typeName;
	// Picks the getter, the setter, the item array and the JSON conversion, so an entry with the
	// wrong kind would call accessors that do not fit the parameter.
	GDLObjectStateKind kind;

	const char* Name () const { return GDLParameterTypeName (typeName); }
};

// The listed types, in the order the schema's enumeration gives them. Every other code (the
// separators, titles and dictionaries) has no value.
constexpr GDLObjectStateType GDLObjectStateTypes[] = {
	{ GDL::ParIntegerType, APIParT_Integer, GDLObjectStateKind::Integer },
	{ GDL::ParLengthType, APIParT_Length, GDLObjectStateKind::Real },
	{ GDL::ParAngleType, APIParT_Angle, GDLObjectStateKind::Real },
	{ GDL::ParRealNumberType, APIParT_RealNum, GDLObjectStateKind::Real },
	{ GDL::ParLightSwitchType, APIParT_LightSw, GDLObjectStateKind::Switch },
	{ GDL::ParRGBColorType, APIParT_ColRGB, GDLObjectStateKind::Real },
	{ GDL::ParIntensityType, APIParT_Intens, GDLObjectStateKind::Real },
	{ GDL::ParLineTypeType, APIParT_LineTyp, GDLObjectStateKind::Integer },
	{ GDL::ParMaterialType, APIParT_Mater, GDLObjectStateKind::Integer },
	{ GDL::ParFillPatternType, APIParT_FillPat, GDLObjectStateKind::Integer },
	{ GDL::ParPenColorType, APIParT_PenCol, GDLObjectStateKind::Integer },
	{ GDL::ParStringType, APIParT_CString, GDLObjectStateKind::Text },
	{ GDL::ParBooleanType, APIParT_Boolean, GDLObjectStateKind::Boolean },
	{ GDL::ParBuildingMaterialType, APIParT_BuildingMaterial, GDLObjectStateKind::Integer },
	{ GDL::ParProfileType, APIParT_Profile, GDLObjectStateKind::Integer },
};

// Searches the table from front to back. The pointer it returns leads into that constant table, so
// it stays valid while the program runs and is not to be freed.
const GDLObjectStateType* GDLObjectStateTypeOf (Int32 code)
{
	for (const GDLObjectStateType& type : GDLObjectStateTypes)
		if (type.code == code)
			return &type;
	return nullptr;
}

// One parameter as the set describes it.
struct GDLObjectStateParameter {
	Int32                     index = -1;
	// Null when the type code is not in the table: the listing then skips the parameter and a
	// change to it is refused, both before kind or Name is used.
	const GDLObjectStateType* type = nullptr;
	bool                      isArray = false;
	Int32                     dim1 = 0;
	Int32                     dim2 = 0;	// 1 when the set gives less than 2

	// Widened before multiplying, because two Int32 sizes can exceed Int32: 70000 x 70000 is
	// 4900000000. A dim1 of 0 or less gives 0.
	Int64 ItemCount () const { return dim1 > 0 ? static_cast<Int64> (dim1) * dim2 : 0; }
};

// Reads type and shape in one call, which writes isArray, dim1 and dim2 straight into the result.
// The index must already be a valid position: the listing counts up to the parameter count, and
// the change path checks the range first.
GDLObjectStateParameter GDLObjectStateDescribe (const GDL::Parameters& parameters, Int32 index)
{
	GDLObjectStateParameter parameter;
	parameter.index = index;
	const Int32 code = parameters.GetParameterType (index, parameter.isArray, parameter.dim1, parameter.dim2);
	parameter.type = GDLObjectStateTypeOf (code);
	// Lets the column loops run at least once per row. An array given as 5 x 0 becomes 5 x 1, so
	// ItemCount is 5 and not 0.
	parameter.dim2 = std::max (parameter.dim2, 1);
	return parameter;
}

// ---- listing ------------------------------------------------------------------------------------

const char* GDLObjectStateSwitchText (double value)
{
	// An exact zero is "Off"; 0.5 or -1 gives "On". Written back, "On" is stored as 1.0 whatever
	// the real was before.
	return value == 0.0 ? "Off" : "On";
}

void GDLObjectStateAddSingleValue (GS::ObjectState& target, const GDL::Parameters& parameters, const GDLObjectStateParameter& parameter)
{
	const Int32 index = parameter.index;
	switch (parameter.type->kind) {
		case GDLObjectStateKind::Integer: target.Add ("value", parameters.GetInteger (index)); break;
		case GDLObjectStateKind::Real: target.Add ("value", parameters.GetReal (index)); break;
		case GDLObjectStateKind::Switch: target.Add ("value", GDLObjectStateSwitchText (parameters.GetReal (index))); break;
		case GDLObjectStateKind::Text: target.Add ("value", parameters.GetString (index)); break;
		case GDLObjectStateKind::Boolean: target.Add ("value", parameters.GetBool (index)); break;
	}
}

// Every item row by row, through the getter that the kind reads with.
template <typename T, typename Getter>
void GDLObjectStateAddItems (GS::ObjectState& target, const GDLObjectStateParameter& parameter, Getter getItem)
{
	// Item indexes start at 1 in the set, so both loops run from 1 up to and including the
	// dimension. A 2 x 3 array is listed as (1,1), (1,2), (1,3), (2,1), (2,2), (2,3), the order in
	// which GDLObjectStateSetList fills it.
	const auto add = target.AddList<T> ("value");
	for (Int32 row = 1; row <= parameter.dim1; ++row)
		for (Int32 column = 1; column <= parameter.dim2; ++column)
			add (getItem (row, column));
}

// Names the item type per kind and hands over a lambda around the fitting getter, so the walk over
// rows and columns is written once. The lambdas capture by reference and are called before this
// method returns.
void GDLObjectStateAddArrayValue (GS::ObjectState& target, const GDL::Parameters& parameters, const GDLObjectStateParameter& parameter)
{
	const Int32 index = parameter.index;
	switch (parameter.type->kind) {
		case GDLObjectStateKind::Integer:
			GDLObjectStateAddItems<Int32> (target, parameter, [&] (Int32 r, Int32 c) { return parameters.GetIntegerItem (index, r, c); });
			break;
		case GDLObjectStateKind::Real:
			GDLObjectStateAddItems<double> (target, parameter, [&] (Int32 r, Int32 c) { return parameters.GetRealItem (index, r, c); });
			break;
		case GDLObjectStateKind::Switch:
			GDLObjectStateAddItems<GS::UniString> (target, parameter, [&] (Int32 r, Int32 c) {
				return GS::UniString (GDLObjectStateSwitchText (parameters.GetRealItem (index, r, c)));
			});
			break;
		case GDLObjectStateKind::Text:
			GDLObjectStateAddItems<GS::UniString> (target, parameter, [&] (Int32 r, Int32 c) { return parameters.GetStringItem (index, r, c); });
			break;
		case GDLObjectStateKind::Boolean:
			GDLObjectStateAddItems<bool> (target, parameter, [&] (Int32 r, Int32 c) { return parameters.GetBoolItem (index, r, c); });
			break;
	}
}

// ---- changes ------------------------------------------------------------------------------------

// The given items of one kind, row by row: a single value is one item. A switch's items are its
// reals, 1 for "On" and 0 for "Off".
struct GDLObjectStateItems {
	GS::Array<int>           integers;
	GS::Array<double>        reals;
	GS::Array<bool>          booleans;
	GS::Array<GS::UniString> texts;
	// Filled by list reading alone and compared with the array's shape; a single value leaves rows
	// and columns at 0.
	Int32                    rows = 0;
	Int32                    columns = 0;

	// Must look at the same array that the readers fill for that kind, or the size check in
	// GDLObjectStateSetList would compare the wrong count.
	USize Count (GDLObjectStateKind kind) const
	{
		switch (kind) {
			case GDLObjectStateKind::Integer: return integers.GetSize ();
			case GDLObjectStateKind::Real:
			case GDLObjectStateKind::Switch: return reals.GetSize ();
			case GDLObjectStateKind::Text: return texts.GetSize ();
			case GDLObjectStateKind::Boolean: return booleans.GetSize ();
		}
		return 0;
	}
};

// Accepts the two exact spellings and nothing else, so "on" or "1" is refused. On false, value
// keeps what it had.
bool GDLObjectStateSwitchValue (const GS::UniString& text, double& value)
{
	if (text == GS::UniString ("On"))
		value = 1.0;
	else if (text == GS::UniString ("Off"))
		value = 0.0;
	else
		return false;
	return true;
}

// Lets the array's element type decide which conversion is asked of the value. Nothing is pushed
// when that conversion fails, so a true result means one more item.
template <typename T>
bool GDLObjectStatePushItem (const GS::ObjectState::Value& value, GS::Array<T>& target)
{
	T item {};
	if (!value.Get (item))
		return false;
	target.Push (item);
	return true;
}

// Reads a single value as item 0 of the array that belongs to the kind, which lets single values
// and lists share GDLObjectStateSetItem.
bool GDLObjectStateReadItem (const GS::ObjectState::Value& value, GDLObjectStateKind kind, GDLObjectStateItems& items)
{
	switch (kind) {
		case GDLObjectStateKind::Integer: return GDLObjectStatePushItem (value, items.integers);
		case GDLObjectStateKind::Real: return GDLObjectStatePushItem (value, items.reals);
		case GDLObjectStateKind::Text: return GDLObjectStatePushItem (value, items.texts);
		case GDLObjectStateKind::Boolean: return GDLObjectStatePushItem (value, items.booleans);
		case GDLObjectStateKind::Switch: {
			GS::UniString text;
			double item = 0.0;
			if (!value.Get (text) || !GDLObjectStateSwitchValue (text, item))
				return false;
			items.reals.Push (item);
			return true;
		}
	}
	return false;
}

bool GDLObjectStateReadList (const GS::ObjectState& change, GDLObjectStateKind kind, GDLObjectStateItems& items)
{
	switch (kind) {
		case GDLObjectStateKind::Integer: return GetArrayValueField<int> (change, items.integers, items.rows, items.columns);
		case GDLObjectStateKind::Real: return GetNumberArrayValueField (change, items.reals, items.rows, items.columns);
		case GDLObjectStateKind::Text: return GetArrayValueField<GS::UniString> (change, items.texts, items.rows, items.columns);
		case GDLObjectStateKind::Boolean: return GetArrayValueField<bool> (change, items.booleans, items.rows, items.columns);
		case GDLObjectStateKind::Switch: {
			GS::Array<GS::UniString> texts;
			// The shape comes from the list of texts. The reals are pushed below in the same order
			// and number, so rows and columns describe them too.
			if (!GetArrayValueField<GS::UniString> (change, texts, items.rows, items.columns))
				return false;
			for (const GS::UniString& text : texts) {
				double item = 0.0;
				if (!GDLObjectStateSwitchValue (text, item))
					return false;
				items.reals.Push (item);
			}
			return true;
		}
	}
	return false;
}

// Sets the item-th given item at (row, column) of an array, or the single value when row is 0.
Int16 GDLObjectStateSetItem (GDL::Parameters& parameters, const GDLObjectStateParameter& parameter, Int32 row, Int32 column,
							 const GDLObjectStateItems& items, UIndex item)
{
	const Int32 index = parameter.index;
	const bool single = row == 0;
	switch (parameter.type->kind) {
		case GDLObjectStateKind::Integer:
			return single ? parameters.SetInteger (index, items.integers[item]) : parameters.SetIntegerItem (index, row, column, items.integers[item]);
		case GDLObjectStateKind::Real:
		case GDLObjectStateKind::Switch:
			return single ? parameters.SetReal (index, items.reals[item]) : parameters.SetRealItem (index, row, column, items.reals[item]);
		case GDLObjectStateKind::Text:
			return single ? parameters.SetString (index, items.texts[item]) : parameters.SetStringItem (index, row, column, items.texts[item]);
		case GDLObjectStateKind::Boolean:
			return single ? parameters.SetBool (index, items.booleans[item]) : parameters.SetBoolItem (index, row, column, items.booleans[item]);
	}
	return GDL::ParametersWrongKind;
}

GSErrCode GDLObjectStateInvalid (GS::UniString& error, const GS::UniString& message)
{
	error = message;
	return APIERR_BADPARS;
}

GS::UniString GDLObjectStateNotValidMessage (const GS::UniString& name, const GDLObjectStateParameter& parameter)
{
	return GS::UniString::Printf ("Invalid input: the value of parameter %T is not a valid %s value.", name.ToPrintf (), parameter.type->Name ());
}

// An index member that is absent, or an integer from 1 to bound.
bool GDLObjectStateReadIndex (const GS::ObjectState& change, const char* field, Int32 bound, Int32& index)
{
	// An absent index leaves the caller's number as it was, which is how index2 keeps its default
	// of 1. With a bound of 3, both 0 and 4 are refused, and index may then already hold the
	// refused number.
	const GS::ObjectState::Value* value = change.GetValue (field);
	if (value == nullptr)
		return true;
	return value->Get (index) && index >= 1 && index <= bound;
}

// Sets a plain parameter, or one item of an array when index1 is given. The value is converted
// before the indexes are looked at, so a change that is wrong in both ways reports the value.
GSErrCode GDLObjectStateSetSingle (GDL::Parameters& parameters, const GDLObjectStateParameter& parameter, const GS::UniString& name,
								   const GS::ObjectState& change, GS::UniString& error)
{
	GDLObjectStateItems items;
	// The pointer is used unchecked, because GDLObjectStateApplyChange has already refused a
	// change without "value".
	if (!GDLObjectStateReadItem (*change.GetValue ("value"), parameter.type->kind, items))
		return GDLObjectStateInvalid (error, GDLObjectStateNotValidMessage (name, parameter));

	const bool hasIndex1 = change.Contains ("index1");
	const bool hasIndex2 = change.Contains ("index2");
	// Row 0 stays when index1 is absent and tells GDLObjectStateSetItem to use the setter for a
	// whole parameter.
	Int32 row = 0;
	Int32 column = 0;
	if (!hasIndex1) {
		if (hasIndex2)
			return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: index2 is given without index1 for parameter %T.", name.ToPrintf ()));
		if (parameter.isArray)
			return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: %T is an array parameter, give a list of all of its items or index1 (and index2) with a single value.", name.ToPrintf ()));
	} else {
		if (!parameter.isArray)
			return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: %T is not an array parameter, index1 and index2 are not allowed.", name.ToPrintf ()));
		if (!GDLObjectStateReadIndex (change, "index1", parameter.dim1, row))
			return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: index1 must be an integer between 1 and %d for array parameter %T.", parameter.dim1, name.ToPrintf ()));
		// Set before index2 is read, so index1 alone addresses column 1: an index1 of 4 on a 5 x 1
		// array sets item (4,1).
		column = 1;
		if (!GDLObjectStateReadIndex (change, "index2", parameter.dim2, column))
			return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: index2 must be an integer between 1 and %d for array parameter %T.", parameter.dim2, name.ToPrintf ()));
	}

	// The set is first touched here, after the checks above have passed. A non-zero code from the
	// set is passed on as it is, not turned into APIERR_BADPARS.
	if (const Int16 code = GDLObjectStateSetItem (parameters, parameter, row, column, items, 0); code != 0) {
		error = GS::UniString::Printf ("Failed to set parameter %T.", name.ToPrintf ());
		return code;
	}
	return NoError;
}

// Replaces all items of an array. Conversion and shape are checked in full before the first item
// is set, yet a setter that fails midway leaves the items before it changed.
GSErrCode GDLObjectStateSetList (GDL::Parameters& parameters, const GDLObjectStateParameter& parameter, const GS::UniString& name,
								 const GS::ObjectState& change, GS::UniString& error)
{
	if (!parameter.isArray)
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: %T is not an array parameter, give a single value.", name.ToPrintf ()));
	if (change.Contains ("index1") || change.Contains ("index2"))
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: index1 and index2 of parameter %T need a single value, not a list.", name.ToPrintf ()));

	GDLObjectStateItems items;
	if (!GDLObjectStateReadList (change, parameter.type->kind, items))
		return GDLObjectStateInvalid (error, GDLObjectStateNotValidMessage (name, parameter));

	// A flat list fills the array row by row; rows must match the array's own shape, never resize it.
	const Int64 count = items.Count (parameter.type->kind);
	// For a 2 x 3 array, six values with one column pass as a flat list, and 2 rows of 3 pass as
	// rows. Three rows of 2 also hold six values but fail, since they would land in the wrong
	// places. An array with no rows accepts nothing, not even an empty list.
	const bool fits = parameter.dim1 > 0 && count == parameter.ItemCount () &&
					  (items.columns == 1 || (items.rows == parameter.dim1 && items.columns == parameter.dim2));
	if (!fits)
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: array parameter %T has %d x %d items, give exactly as many values; resizing an array is not supported.",
																	name.ToPrintf (), parameter.dim1, parameter.dim2));

	// Runs on across the rows and is not reset: in a 2 x 3 array, item (2,1) takes value 3,
	// counted from 0. It stays within the given items because the counts were found equal above.
	UIndex item = 0;
	for (Int32 row = 1; row <= parameter.dim1; ++row) {
		for (Int32 column = 1; column <= parameter.dim2; ++column, ++item) {
			if (const Int16 code = GDLObjectStateSetItem (parameters, parameter, row, column, items, item); code != 0) {
				error = GS::UniString::Printf ("Failed to set item %d,%d of parameter %T.", row, column, name.ToPrintf ());
				return code;
			}
		}
	}
	return NoError;
}

// Settles one change in steps that build on each other: name, position, type, presence of a value,
// then list or single value. The setters rely on the earlier checks, so moving them would let a
// null type or value be used.
GSErrCode GDLObjectStateApplyChange (GDL::Parameters& parameters, const GS::ObjectState& change, GS::UniString& error)
{
	GS::UniString name;
	if (!change.Get ("name", name))
		return GDLObjectStateInvalid (error, "Invalid input: the name of a parameter is missing.");

	const Int32 index = parameters.GetParameterIndex (name.ToCStr ().Get ());
	if (index < 0 || index >= parameters.GetParameterCount ())
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: %T is not a GDL parameter.", name.ToPrintf ()));

	const GDLObjectStateParameter parameter = GDLObjectStateDescribe (parameters, index);
	if (parameter.type == nullptr)
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: parameter %T is a separator, a title or a dictionary, which has no value to set.", name.ToPrintf ()));
	if (change.GetValue ("value") == nullptr)
		return GDLObjectStateInvalid (error, GS::UniString::Printf ("Invalid input: the value of parameter %T is missing.", name.ToPrintf ()));

	if (change.IsList ("value"))
		return GDLObjectStateSetList (parameters, parameter, name, change, error);
	return GDLObjectStateSetSingle (parameters, parameter, name, change, error);
}

}

// Skipped parameters leave no gap in the result, so an object's place in the list need not be the
// parameter's position; a change finds its parameter by name.
GS::Array<GS::ObjectState> GDLParametersToObjectStates (const GDL::Parameters& parameters)
{
	GS::Array<GS::ObjectState> list;
	const Int32 count = parameters.GetParameterCount ();
	for (Int32 index = 0; index < count; ++index) {
		const GDLObjectStateParameter parameter = GDLObjectStateDescribe (parameters, index);
		const char* name = parameters.GetParameterName (index);
		// Tested before the object is pushed, so a skipped parameter leaves no empty object
		// behind.
		if (parameter.type == nullptr || name == nullptr)
			continue;

		GS::ObjectState& object = list.PushNew ();
		object.Add ("name", name);
		object.Add ("type", parameter.type->Name ());
		if (parameter.isArray) {
			object.Add ("dimension1", parameter.dim1);
			object.Add ("dimension2", parameter.dim2);
			GDLObjectStateAddArrayValue (object, parameters, parameter);
		} else {
			GDLObjectStateAddSingleValue (object, parameters, parameter);
		}
	}
	return list;
}

// The changes run one by one against the same set, so when two name the same parameter the later
// one stands. An empty list returns NoError and leaves error alone.
GSErrCode SetGDLParametersFromObjectStates (GDL::Parameters& parameters, const ObjectItems& changes, GS::UniString& error)
{
	for (const GS::ObjectState& change : changes) {
		if (const GSErrCode code = GDLObjectStateApplyChange (parameters, change, error); code != NoError)
			return code;
	}
	return NoError;
}

// The names in the enumeration have to match those GDLParameterTypeName gives for the types in
// GDLObjectStateTypes, so a type added there needs its name here. A new member in the listing must
// be added as well, since additionalProperties is false. The raw string's delimiter lets the text
// hold quotes and parentheses unescaped.
const char* const GDLParameterListSchema = R"schema({
    "type": "array",
    "description": "The GDL parameters, in the format GetGDLParametersOfElements uses. Separators, titles and dictionary parameters have no value here and are left out.",
    "items": {
        "type": "object",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the parameter."
            },
            "type": {
                "type": "string",
                "enum": [
                    "Integer",
                    "Length",
                    "Angle",
                    "RealNumber",
                    "LightSwitch",
                    "RGBColor",
                    "Intensity",
                    "LineType",
                    "Material",
                    "FillPattern",
                    "PenColor",
                    "String",
                    "Boolean",
                    "BuildingMaterial",
                    "Profile"
                ],
                "description": "The type of the parameter."
            },
            "dimension1": {
                "type": "integer",
                "description": "The 1st dimension of an array parameter."
            },
            "dimension2": {
                "type": "integer",
                "description": "The 2nd dimension of an array parameter, 1 for a one-dimensional array."
            },
            "value": {
                "description": "The value of the parameter as the parameter list holds it: a number, a boolean, a string, or 'On' or 'Off' for a LightSwitch. For an array parameter, a list of its dimension1 x dimension2 items, the first index outer."
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "type",
            "value"
        ]
    }
})schema";

// No type is given for "value", so a mismatch with the parameter is caught in
// GDLObjectStateReadItem or GDLObjectStateReadList. That index2 needs index1 stands in the
// description alone and is enforced by GDLObjectStateSetSingle. The type and the dimensions are
// not among the properties, so a listed object must drop them to be a valid change.
const char* const GDLParameterChangesSchema = R"schema({
    "type": "array",
    "description": "The GDL parameters to change, by name, in the format SetGDLParametersOfElements uses. The parameters left out are not changed.",
    "items": {
        "type": "object",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the parameter."
            },
            "index1": {
                "type": "integer",
                "description": "The 1-based first index of the one item of an array parameter to change. Only with a single value."
            },
            "index2": {
                "type": "integer",
                "description": "The 1-based second index of the item to change, only together with index1. Defaults to 1."
            },
            "value": {
                "description": "The new value, in the format the parameter list was read in. For an array parameter without index1, a list of all of its items, flat (the first index outer) or as a list of rows; resizing an array is not supported."
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "value"
        ]
    }
})schema";
