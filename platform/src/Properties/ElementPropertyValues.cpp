// The property values of elements: the values the project's own definitions hold (set values
// only; the others read as their defaults) and the built-in ones the model gives, with the calls
// that read and write them inside undoable steps.
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ElementCategories.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/NewElementDefaults.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/PropertyExpressions.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace acstub::model {

namespace {

// The length of a reference line; a curved one runs along its arc.
double ReferenceLineLength (const API_Coord& beg, const API_Coord& end, double arcAngle)
{
	// The chord equals 2r·sin(angle/2) and the arc is r·angle, which gives the formula below. A
	// chord of 2 with an angle of pi has radius 1 and length about 3.14. The sign of the angle
	// only tells which way the line bends, so it is dropped.
	const double chord = std::hypot (end.x - beg.x, end.y - beg.y);
	const double angle = std::abs (arcAngle);
	// A straight line would make the sine zero and divide by it. With coinciding ends no radius
	// can be derived from the chord, so the result is practically zero whatever the angle.
	if (angle < 1e-9 || chord < 1e-12)
		return chord;
	return chord / (2.0 * std::sin (angle / 2.0)) * angle;
}

// The signed area of one contour of a memo polygon (coords 1-based, each contour closed by a copy
// of its first point), its arcs' circular segments included.
double ContourSignedArea (const ElementMemoData& memo, size_t first, size_t last)
{
	// The caller must have made sure that coords is set and that last is a valid index;
	// PolygonArea does both.
	const std::vector<API_Coord>& coords = *memo.coords;
	double area = 0.0;
	// The shoelace sum reads point i + 1, so it ends on the closing copy at last. A unit square
	// held in points 1 to 5, counterclockwise from the origin, gives 0 + 1 + 1 + 0 = 2, halved to
	// 1; clockwise it gives -1.
	for (size_t i = first; i < last; ++i)
		area += coords[i].x * coords[i + 1].y - coords[i + 1].x * coords[i].y;
	area /= 2.0;
	if (memo.parcs.has_value ())
		for (const API_PolyArc& arc : *memo.parcs) {
			// The memo lists the arcs of all contours together, so those outside this one are
			// skipped. An arc must also join two neighbouring points, and the bounds tested here
			// keep both indices below inside coords.
			if (arc.begIndex < Int32 (first) || arc.endIndex > Int32 (last) || arc.endIndex != arc.begIndex + 1)
				continue;
			const API_Coord& a = coords[size_t (arc.begIndex)];
			const API_Coord& b = coords[size_t (arc.endIndex)];
			const double angle = std::abs (arc.arcAngle);
			const double chord = std::hypot (b.x - a.x, b.y - a.y);
			if (angle < 1e-9 || chord < 1e-12)
				continue;
			// The segment between chord and arc has the area r²/2·(angle - sin(angle)). A chord of
			// 2 with an angle of pi adds about 1.57. The arc's sign is kept because the contour's
			// area is signed too: on a counterclockwise contour a positive arc bulges outward and
			// adds, a negative one cuts in.
			const double radius = chord / (2.0 * std::sin (angle / 2.0));
			area += std::copysign (radius * radius / 2.0 * (angle - std::sin (angle)), arc.arcAngle);
		}
	return area;
}

// The outline's area less its holes'.
double PolygonArea (const ElementMemoData& memo)
{
	// Each contour lies between two neighbouring entries of pends, so fewer than two entries
	// describe no contour at all.
	if (!memo.coords.has_value () || !memo.pends.has_value () || memo.pends->size () < 2)
		return 0.0;
	const std::vector<Int32>& pends = *memo.pends;
	const size_t count = memo.coords->size ();
	double area = 0.0;
	for (size_t c = 1; c < pends.size (); ++c) {
		// An entry of pends is the index of a contour's last point, and the next contour starts
		// one further. With pends 0, 5, 10 the outline is points 1 to 5 and the first hole 6 to
		// 10. Negative entries are read as 0, which keeps the conversion to size_t from wrapping
		// to a huge index.
		const size_t first = size_t (std::max (pends[c - 1], 0)) + 1;
		const size_t last = size_t (std::max (pends[c], 0));
		if (last >= count || first >= last)
			break;	// a memo that claims more than it holds is read only as far as it goes
		// The absolute value makes the result independent of the direction in which a contour is
		// drawn; its position alone decides whether it adds or subtracts. An outline of 10 with
		// one hole of 2 gives 8.
		const double contour = std::abs (ContourSignedArea (memo, first, last));
		area += c == 1 ? contour : -contour;
	}
	// Holes that together exceed the outline would give a negative number, so the result stops at
	// zero.
	return std::max (area, 0.0);
}

API_PropertyValue RealValue (double number)
{
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	value.singleVariant.variant.type = API_PropertyRealValueType;
	value.singleVariant.variant.doubleValue = number;
	return value;
}

// Does not ask whether the definition applies to the element's type; ElementRecord does that
// first. The type only selects which member of the record is read, so a call without that test
// could read fields that mean something else.
API_PropertyValue ElementBuiltInValue (const ProjectState& project, const ElementData& element, const API_PropertyDefinition& definition)
{
	const StoredRecord& record = element.element;
	const API_ElemTypeID type = record.header.type.typeID;
	if (definition.guid == BuiltInProperty::ElementId) {
		API_PropertyValue value;
		value.variantStatus = API_VariantStatusNormal;
		value.singleVariant.variant.type = API_PropertyStringValueType;
		if (element.memo.elemInfoString.has_value ())
			value.singleVariant.variant.uniStringValue = *element.memo.elemInfoString;
		return value;
	}
	if (definition.guid == BuiltInProperty::RenovationStatus) {
		API_PropertyValue value;
		value.variantStatus = API_VariantStatusNormal;
		value.singleVariant.variant.type = API_PropertyGuidValueType;
		// The value comes from ElementCategoryValue and not from the stored choices directly. A
		// project without a renovation category leaves the guid as the variant was constructed.
		for (const CategoryData& category : project.categories)
			if (category.category.categoryID == API_ElemCategory_RenovationStatus)
				value.singleVariant.variant.guidValue = ElementCategoryValue (project, element, category);
		return value;
	}
	if (definition.guid == BuiltInProperty::Length)
		return RealValue (type == API_WallID ? ReferenceLineLength (record.wall.begC, record.wall.endC, record.wall.angle)
											 : ReferenceLineLength (record.beam.begC, record.beam.endC, record.beam.curveAngle));
	if (definition.guid == BuiltInProperty::Thickness)
		return RealValue (type == API_WallID ? record.wall.thickness : record.slab.thickness);
	// The last case is the area: whatever was not matched above is measured from the memo's
	// polygon, which yields 0 when the memo has no contours.
	return RealValue (PolygonArea (element.memo));
}

// Looks up with find because the project is const here and a read must not leave an empty entry
// behind. Null means the element has no entry; the pointer leads into the project's map, so it
// must not be used once that entry is erased.
const std::vector<StoredPropertyValue>* ElementValues (const ProjectState& project, const API_Guid& element)
{
	const auto found = project.elementPropertyValues.find (element);
	return found != project.elementPropertyValues.end () ? &found->second : nullptr;
}

// The owner and the indexed values are passed in so that a caller reading many definitions of one
// element works them out once. A custom definition is settled by CustomValueRecord, which gets
// null when the element holds no value of its own.
API_Property ElementRecord (const ProjectState& project, const ElementData& element, const PropertyOwner& owner, const OwnValues& own,
							const API_PropertyDefinition& definition)
{
	const bool available = IsPropertyAvailable (project, definition, owner);
	if (definition.definitionType == API_PropertyCustomDefinitionType) {
		const auto held = own.find (definition.guid);
		return CustomValueRecord (definition, available, held != own.end () ? held->second : nullptr);
	}
	// Stops before ElementBuiltInValue, which would otherwise read a length or thickness from an
	// element that has none.
	if (!available)
		return DefaultValueRecord (definition, false);
	return OwnValueRecord (definition, ElementBuiltInValue (project, element, definition));
}

// An expression gets the other properties as plain records from ElementRecord, not through this
// function, so reading one does not start another evaluation from here.
EvaluatedProperty EvaluatedElementRecord (const ProjectState& project, const ElementData& element, const PropertyOwner& owner, const OwnValues& own,
										  const API_PropertyDefinition& definition)
{
	const PlainRecordReader plainOf = [&] (const API_PropertyDefinition& read) { return ElementRecord (project, element, owner, own, read); };
	return EvaluateExpressionDefault (project, plainOf (definition), plainOf, "element");
}

// Everything SetProperty refuses, checked before anything changes.
GSErrCode CheckElementWrite (const Session& session, const API_Guid& guid, const API_Property& record, std::optional<API_PropertyDefinition>& definition)
{
	// The first refusal is returned: unknown element, then a record CheckPropertyWrite rejects,
	// then an element that may not be edited. After NoError the callers dereference definition,
	// which CheckPropertyWrite fills in.
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	if (GSErrCode err = CheckPropertyWrite (session.project, ElementOwner (session.project, *element), record, definition); err != NoError)
		return err;
	return CheckElementEditable (session.project, *element);
}

// The value goes where the model keeps it; the element's stamp moves as for any change of it.
void WriteElementValue (Session& session, const API_Guid& guid, const API_PropertyDefinition& definition, const API_Property& record)
{
	// Must follow a successful CheckElementWrite for the same element, since the result of
	// FindElement is dereferenced untested. The change is made on a copy that PutElement stores at
	// the end.
	ProjectState& project = session.project;
	ElementData changed = *FindElement (project, guid);
	if (definition.guid == BuiltInProperty::ElementId) {
		changed.memo.elemInfoString = record.value.singleVariant.variant.uniStringValue;
	} else if (definition.guid == BuiltInProperty::RenovationStatus) {
		// The renovation status is kept as the element's choice in the category, not among its
		// property values. Going back to the default removes the choice, so that reading falls
		// back to whatever ElementCategoryValue finds without one.
		for (const CategoryData& category : project.categories) {
			if (category.category.categoryID != API_ElemCategory_RenovationStatus)
				continue;
			std::vector<CategoryChoice>& choices = project.elementCategoryValues[guid];
			if (record.isDefault)
				std::erase_if (choices, [&] (const CategoryChoice& choice) { return choice.category == category.category.guid; });
			else
				ChooseValue (choices, category.category.guid, record.value.singleVariant.variant.guidValue);
		}
	} else {
		// The subscript creates a list for an element that has none. If the list is empty after
		// KeepOwnValue, the entry is erased again, so that an element without own values has no
		// entry and ElementValues gives null.
		std::vector<StoredPropertyValue>& values = project.elementPropertyValues[guid];
		KeepOwnValue (values, definition.guid, record);
		if (values.empty ())
			project.elementPropertyValues.erase (guid);
	}
	// The order counts: the stamp is set on the copy before it is stored, and the event takes its
	// header from the stored element, so whoever receives it sees the new stamp. The event is only
	// queued here; the calling function delivers it after releasing the lock.
	changed.element.header.modiStamp = NextStamp (project);
	PutElement (project, std::move (changed));
	QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
}

std::string DefinitionKey (const API_Property& property)
{
	return GuidText (property.definition.guid);
}

}

// Builds the owner and the index for a single definition. Code that reads several definitions of
// one element does better to build them once, as ACAPI_Element_GetPropertyValues does.
EvaluatedProperty ElementPropertyRecord (const ProjectState& project, const ElementData& element, const API_PropertyDefinition& definition)
{
	return EvaluatedElementRecord (project, element, ElementOwner (project, element), IndexOwnValues (ElementValues (project, element.element.header.guid)),
								   definition);
}

namespace {

// ---- the project file ----------------------------------------------------------------------

void SavePropertyValues (const ProjectState& project, short, Json& file)
{
	// Entries are written in the order of elementOrder, so the output does not depend on how the
	// value map is arranged, and values kept for a guid outside that order are not written.
	Json elements = Json::array ();
	for (const API_Guid& guid : project.elementOrder) {
		const std::vector<StoredPropertyValue>* values = ElementValues (project, guid);
		if (values == nullptr)
			continue;
		// A value whose definition is no longer among the project's own is left out, because
		// ReadStoredValue would throw on it when the file is loaded.
		for (const StoredPropertyValue& stored : *values)
			if (const PropertyDefinitionData* definition = FindCustomPropertyDefinition (project, stored.definition))
				elements.push_back ({ { "element", GuidText (guid) }, { "definition", GuidText (stored.definition) },
									  { "value", PropertyValueToJson (definition->definition, stored.value) } });
	}
	// The section appears only when it has entries; the attributes' section below follows the same
	// rule.
	if (!elements.empty ())
		file["propertyValues"] = std::move (elements);
	Json attributes = Json::array ();
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list) {
			const AttributeHeldValues* held = HeldValuesOf (project, attribute.attribute.header.guid);
			if (held == nullptr)
				continue;
			for (const StoredPropertyValue& stored : held->custom)
				if (const PropertyDefinitionData* definition = FindCustomPropertyDefinition (project, stored.definition))
					attributes.push_back ({ { "attribute", GuidText (attribute.attribute.header.guid) }, { "definition", GuidText (stored.definition) },
											{ "value", PropertyValueToJson (definition->definition, stored.value) } });
		}
	if (!attributes.empty ())
		file["attributePropertyValues"] = std::move (attributes);
}

// One entry's definition (one of the project's own: built-in values are the model's) and value.
StoredPropertyValue ReadStoredValue (const Json& json, const ProjectState& project, const std::string& where)
{
	// The definition has to be found before the value is read, since PropertyValueFromJson
	// interprets the value by it. Errors carry the entry's position in where, so the message
	// points to the faulty field.
	StoredPropertyValue stored;
	stored.definition = ReadGuid (Member (json, "definition", where), where + ".definition");
	const PropertyDefinitionData* definition = FindCustomPropertyDefinition (project, stored.definition);
	if (definition == nullptr)
		throw std::runtime_error (where + ".definition: no property definition of the project's own has this guid");
	stored.value = PropertyValueFromJson (Member (json, "value", where), definition->definition, where + ".value");
	return stored;
}

// Compares against the values already taken for this owner, so it has to run before the new one is
// added.
void RefuseRepeat (const std::vector<StoredPropertyValue>& values, const API_Guid& definition, const std::string& where)
{
	if (std::any_of (values.begin (), values.end (), [&] (const StoredPropertyValue& held) { return held.definition == definition; }))
		throw std::runtime_error (where + ": a second value of the definition for the same owner");
}

// Every entry must name an element or attribute and a definition that the project already holds;
// the first that does not, or that repeats a definition for its owner, ends the load with an
// exception. Entries read before it stay in the project passed in.
void LoadPropertyValues (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "propertyValues", [&] (const Json& json, const std::string& where) {
		const API_Guid element = ReadGuid (Member (json, "element", where), where + ".element");
		if (FindElement (project, element) == nullptr)
			throw std::runtime_error (where + ".element: no element has this guid");
		StoredPropertyValue stored = ReadStoredValue (json, project, where);
		std::vector<StoredPropertyValue>& values = project.elementPropertyValues[element];
		RefuseRepeat (values, stored.definition, where);
		values.push_back (std::move (stored));
	});
	ForEachListed (file, "attributePropertyValues", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "attribute", where), where + ".attribute");
		// The entry carries a guid but no attribute type, so the lookup is given no specific type.
		const AttributeData* found = FindAttributeByGuid (project, API_ZombieAttrID, guid);
		if (found == nullptr)
			throw std::runtime_error (where + ".attribute: no attribute has this guid");
		StoredPropertyValue stored = ReadStoredValue (json, project, where);
		std::vector<StoredPropertyValue>& values = EditAttributePropertyValues (project).byAttribute[guid].custom;
		RefuseRepeat (values, stored.definition, where);
		values.push_back (std::move (stored));
	});
}

// Collects messages instead of stopping at the first. Whether a value fits is tested only when its
// definition exists, but repeats are reported either way: three values of one definition give two
// messages.
void CheckStoredValues (const ProjectState& project, const std::vector<StoredPropertyValue>& values, const std::string& owner,
						std::vector<std::string>& broken)
{
	std::unordered_set<API_Guid> seen;
	for (const StoredPropertyValue& stored : values) {
		const PropertyDefinitionData* definition = FindCustomPropertyDefinition (project, stored.definition);
		if (definition == nullptr)
			broken.push_back (owner + " holds a value of property definition " + GuidText (stored.definition) + ", which the project does not have");
		else if (!PropertyValueFits (definition->definition, stored.value))
			broken.push_back (owner + " holds a value that does not fit property definition " + GuidText (stored.definition));
		if (!seen.insert (stored.definition).second)
			broken.push_back (owner + " holds two values of property definition " + GuidText (stored.definition));
	}
}

// An owner the project does not have is reported, and its values are still checked, so one run
// lists both kinds of trouble.
void CheckPropertyValues (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [guid, values] : project.elementPropertyValues) {
		if (FindElement (project, guid) == nullptr)
			broken.push_back ("property values are kept for element " + GuidText (guid) + ", which the project does not have");
		CheckStoredValues (project, values, "element " + GuidText (guid), broken);
	}
	for (const auto& [guid, held] : AttributePropertyValuesOf (project).byAttribute) {
		if (FindAttributeByGuid (project, API_ZombieAttrID, guid) == nullptr)
			broken.push_back ("property values are kept for attribute " + GuidText (guid) + ", which the project does not have");
		CheckStoredValues (project, held.custom, "attribute " + GuidText (guid), broken);
	}
}

// A new element takes the values its tool default holds of its own, as Archicad gives it its
// tool's settings (a favorite applied before the element is made included).
void TakeToolPropertyValues (ProjectState& project, const API_Elem_Head& header)
{
	// The lookup needs both type and variation to match. A tool without an entry of its own leaves
	// the new element without stored values, and its properties then read as their defaults.
	const auto tool = project.toolDefaults.find ({ Int32 (header.type.typeID), header.type.variationID });
	if (tool == project.toolDefaults.end ())
		return;
	std::vector<StoredPropertyValue> values;
	for (const API_Property& property : tool->second->properties) {
		// Values at their default are not copied, so the element keeps following the definition if
		// its default changes later. Definitions outside project.propertyDefinitions are skipped
		// as well.
		if (property.isDefault || !project.propertyDefinitions.Contains (property.definition.guid))
			continue;
		// The value is tested against the project's present definition and not the copy inside the
		// tool's record, which may be older. One that no longer fits is dropped silently.
		const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, property.definition.guid);
		if (definition.has_value () && PropertyValueFits (*definition, property.value))
			values.push_back ({ property.definition.guid, property.value });
	}
	if (!values.empty ())
		project.elementPropertyValues[header.guid] = std::move (values);
}

// The constant exists for its initializer: the comma expression registers the function during
// static initialization, and true merely gives the constant a value.
const bool ToolPropertyValuesTaken = (AddNewElementTaker (TakeToolPropertyValues), true);

// After the elements, attributes, categories, classifications and defaults the values belong to.
const DomainRegistration PropertyValuesDomain ({ "propertyValues", 560, nullptr, nullptr, SavePropertyValues, LoadPropertyValues, nullptr, nullptr,
												 CheckPropertyValues, RestoreAttributeValues });

}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetPropertyDefinitions (const API_Guid& elemGuid, API_PropertyDefinitionFilter filter,
												GS::Array<API_PropertyDefinition>& definitions)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyDefinitions", [&] { return GuidText (elemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	// Reached only once the element is known, so a failed call leaves the caller's array
	// untouched.
	definitions.Clear ();
	for (API_PropertyDefinition& definition : AvailablePropertyDefinitions (session.project, ElementOwner (session.project, *element), filter))
		definitions.Push (std::move (definition));
	return NoError;
}

// Gives one record for each definition passed in, in the same order, so results can be matched by
// index. A definition the project does not have yields an unavailable record built from the
// caller's copy; for a known one the project's version is used, whatever the caller's copy says.
GSErrCode ACAPI_Element_GetPropertyValues (const API_Guid& elemGuid, const GS::Array<API_PropertyDefinition>& definitions,
										   GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyValues", [&] { return GuidText (elemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	const PropertyOwner owner = ElementOwner (session.project, *element);
	const OwnValues own = IndexOwnValues (ElementValues (session.project, elemGuid));
	properties.Clear ();
	for (const API_PropertyDefinition& given : definitions) {
		const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, given.guid);
		properties.Push (definition.has_value () ? EvaluatedElementRecord (session.project, *element, owner, own, *definition).record
												: DefaultValueRecord (given, false));
	}
	return NoError;
}

// Unlike ACAPI_Element_GetPropertyValues, unknown guids are skipped, as there is no definition to
// build a record from. Three guids with one unknown give two records and NoError, so callers must
// match results by definition and not by index.
GSErrCode ACAPI_Element_GetPropertyValuesByGuid (const API_Guid& elemGuid, const GS::Array<API_Guid>& propertyDefinitions,
												 GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyValuesByGuid", [&] { return GuidText (elemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	const PropertyOwner owner = ElementOwner (session.project, *element);
	const OwnValues own = IndexOwnValues (ElementValues (session.project, elemGuid));
	properties.Clear ();
	for (const API_Guid& guid : propertyDefinitions)
		if (const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, guid))
			properties.Push (EvaluatedElementRecord (session.project, *element, owner, own, *definition).record);
	return NoError;
}

bool ACAPI_Element_IsPropertyDefinitionAvailable (const API_Guid& elemGuid, const API_Guid& propertyGuid)
{
	if (acstub::CallWithKey ("ACAPI_Element_IsPropertyDefinitionAvailable", [&] { return GuidText (elemGuid) + " " + GuidText (propertyGuid); }) != NoError)
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, propertyGuid);
	// The element is dereferenced only after the null test to its left. An unknown element, an
	// unknown definition and one that does not apply all answer false.
	return element != nullptr && definition.has_value () && IsPropertyAvailable (session.project, *definition, ElementOwner (session.project, *element));
}

GSErrCode ACAPI_Element_SetProperty (const API_Guid& elemGuid, const API_Property& property)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SetProperty", [&] { return GuidText (elemGuid) + " " + DefinitionKey (property); }))
		return err;
	Session& session = TheSession ();
	{
		// The inner block ends the lock before DeliverPendingEvents runs, so events go out with
		// the change complete and this call no longer holding the mutex. Early returns leave
		// before anything is queued here.
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		std::optional<API_PropertyDefinition> definition;
		if (GSErrCode err = CheckElementWrite (session, elemGuid, property, definition); err != NoError)
			return err;
		WriteElementValue (session, elemGuid, *definition, property);
	}
	DeliverPendingEvents ();
	return NoError;
}

GSErrCode ACAPI_Element_SetProperties (const API_Guid& elemGuid, const GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SetProperties", [&] { return GuidText (elemGuid); }))
		return err;
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		// Every record is checked first: one refusal writes none.
		std::vector<API_PropertyDefinition> definitions;
		// The definitions found here are kept in step with properties, so the second loop can use
		// the same index for both. The checks see the element as it was before the first write.
		for (const API_Property& property : properties) {
			std::optional<API_PropertyDefinition> definition;
			if (GSErrCode err = CheckElementWrite (session, elemGuid, property, definition); err != NoError)
				return err;
			definitions.push_back (std::move (*definition));
		}
		for (UInt32 i = 0; i < properties.GetSize (); ++i)
			WriteElementValue (session, elemGuid, definitions[i], properties[i]);
	}
	DeliverPendingEvents ();
	return NoError;
}

GSErrCode ACAPI_Property_ModifyPropertyValue (const API_Property& property, const GS::Array<API_Guid>& elemGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_ModifyPropertyValue", [&] { return DefinitionKey (property); }))
		return err;
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		std::optional<API_PropertyDefinition> definition;
		// One record goes to many elements, and all of them are checked before the first write.
		// Each check fills definition anew; with an empty list neither loop runs, so the unset
		// definition is never dereferenced.
		for (const API_Guid& guid : elemGuids)
			if (GSErrCode err = CheckElementWrite (session, guid, property, definition); err != NoError)
				return err;
		// An element listed twice is written once: for A, B, A there are two writes, and so two
		// stamps and two change events.
		std::unordered_set<API_Guid> written;
		for (const API_Guid& guid : elemGuids)
			if (written.insert (guid).second)
				WriteElementValue (session, guid, *definition, property);
	}
	DeliverPendingEvents ();
	return NoError;
}

namespace acstub {

// True means that the element and the definition were found, not that an expression failed. On
// false, reason keeps what the caller had in it.
bool GetPropertyExpressionFailure (const API_Guid& element, const API_Guid& definition, std::string& reason)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, element);
	const std::optional<API_PropertyDefinition> found = FindPropertyDefinition (session.project, definition);
	if (stored == nullptr || !found.has_value ())
		return false;
	reason = ElementPropertyRecord (session.project, *stored, *found).failure;
	return true;
}

// Writes straight to the model: it needs no undo scope, queues no event and leaves the element's
// stamp alone. It does insist that the value fits the definition.
bool SetElementPropertyValue (const API_Guid& element, const API_Guid& definition, const API_PropertyValue& value)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, element);
	const std::optional<API_PropertyDefinition> found = FindPropertyDefinition (session.project, definition);
	// A fixture may give a value where the definition is not available (yet) or not editable.
	if (stored == nullptr || !found.has_value () || !PropertyValueFits (*found, value))
		return false;
	API_Property record = OwnValueRecord (*found, value);
	if (found->definitionType == API_PropertyCustomDefinitionType) {
		KeepOwnValue (session.project.elementPropertyValues[element], definition, record);
		return true;
	}
	// From here on the definition is built-in, and its value goes into a field or a category
	// choice, neither of which can hold a status other than normal.
	if (value.variantStatus != API_VariantStatusNormal)
		return false;
	if (found->guid == BuiltInProperty::ElementId) {
		ElementData changed = *stored;
		changed.memo.elemInfoString = value.singleVariant.variant.uniStringValue;
		PutElement (session.project, std::move (changed));
		return true;
	}
	// The remaining built-in values are read from the element's geometry or settings, so they are
	// refused. The renovation status is the one case here that also requires the definition to be
	// available.
	if (found->guid != BuiltInProperty::RenovationStatus || !IsPropertyAvailable (session.project, *found, ElementOwner (session.project, *stored)))
		return false;
	for (const CategoryData& category : session.project.categories)
		if (category.category.categoryID == API_ElemCategory_RenovationStatus)
			ChooseValue (session.project.elementCategoryValues[element], category.category.guid, value.singleVariant.variant.guidValue);
	return true;
}

}
