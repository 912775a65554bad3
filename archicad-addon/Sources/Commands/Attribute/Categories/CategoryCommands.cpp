// Zone category and MEP system readers, and the physical properties of building materials.
// None of them reads definition data.
#include "Commands/Attribute/Categories/CategoriesCommands.hpp"
#include "Converters/CharFields.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <string>

namespace {

// Runs once per successfully read record, after ReadAttributeItems has already put attributeId,
// index and name into the object. The filter therefore decides only about the fields below: with
// "fields" set to ["color"], the entry holds those three plus color.
void WriteZoneCategoryFields (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const API_ZoneCatType& category = record.Get ().zoneCat;
	if (filter.Allows ("categoryCode"))
		object.Add ("categoryCode", FixedFieldText (category.catCode));
	if (filter.Allows ("color"))
		object.Add ("color", CreateColorObjectState (category.rgb));
	if (filter.Allows ("stampName"))
		object.Add ("stampName", FixedFieldText (category.stampName));
	// The stamp's guids travel as plain texts, not as id objects.
	if (filter.Allows ("stampMainGuid"))
		object.Add ("stampMainGuid", APIGuidToString (category.stampMainGuid));
	if (filter.Allows ("stampRevGuid"))
		object.Add ("stampRevGuid", APIGuidToString (category.stampRevGuid));
}

// Two domains are matched by value and every other value falls to the default, so a domain number
// that has no case of its own is also reported as Ventilation. A further domain needs its own case
// here to be told apart.
const char* MEPDomainName (Int32 domain)
{
	switch (domain) {
		case APIMEPDomain_Piping:       return "Piping";
		case APIMEPDomain_CableCarrier: return "CableCarrier";
		default:                        return "Ventilation";
	}
}

// Pens are written as the numbers stored in the record, while fill, line type and surfaces are
// stored as indices and are answered as id objects. An index that does not resolve leaves its
// field out instead of failing the item.
void WriteMEPSystemFields (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const API_MEPSystemType& system = record.Get ().mepSystem;
	// The domain is written as a list with a single text, for example ["Piping"], so a reader of
	// the answer must expect an array here.
	if (filter.Allows ("domain"))
		object.AddList<GS::UniString> ("domain") (GS::UniString (MEPDomainName (system.domain)));
	if (filter.Allows ("contourPen"))
		object.Add ("contourPen", system.contourPen);
	if (filter.Allows ("fillPen"))
		object.Add ("fillPen", system.fillPen);
	if (filter.Allows ("fillBackgroundPen"))
		object.Add ("fillBackgroundPen", system.fillBackgroundPen);
	if (filter.Allows ("centerLinePen"))
		object.Add ("centerLinePen", system.centerLinePen);
	// References are looked up only for the fields that are written.
	if (filter.Allows ("fillId"))
		AddAttributeIdFromIndex (object, "fillId", API_FilltypeID, system.fillInd);
	if (filter.Allows ("centerLineTypeId"))
		AddAttributeIdFromIndex (object, "centerLineTypeId", API_LinetypeID, system.centerLTypeInd);
	// Both material references are looked up as API_MaterialID, the type that the JSON side calls
	// "Surface", and not as building materials.
	if (filter.Allows ("materialId"))
		AddAttributeIdFromIndex (object, "materialId", API_MaterialID, system.materialInd);
	if (filter.Allows ("insulationMaterialId"))
		AddAttributeIdFromIndex (object, "insulationMaterialId", API_MaterialID, system.insulationMatInd);
}

// Wraps the five values in an object of their own, so each entry of the answer reads
// {"properties": {"density": ...}}. The outer list has the same field name, which makes
// "properties" appear on two levels.
GS::ObjectState PhysicalPropertiesObject (const API_BuildingMaterialType& material)
{
	GS::ObjectState properties;
	properties.Add ("thermalConductivity", material.thermalConductivity);
	properties.Add ("density", material.density);
	properties.Add ("heatCapacity", material.heatCapacity);
	properties.Add ("embodiedEnergy", material.embodiedEnergy);
	properties.Add ("embodiedCarbon", material.embodiedCarbon);
	GS::ObjectState entry;
	entry.Add ("properties", std::move (properties));
	return entry;
}

}

GS::ObjectState GetZoneCategoriesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	// The callback borrows filter by reference. That holds because ReadAttributeItems calls it
	// only while it runs, before this function returns.
	ReadAttributeItems (parameters, "attributeIds", API_ZoneCatID, answer, "zoneCategories",
						[&] (const AttributeRecord& record, GS::ObjectState& object) { WriteZoneCategoryFields (record, filter, object); });
	return answer;
}

GS::ObjectState GetMEPSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_MEPSystemID, answer, "mepSystems",
						[&] (const AttributeRecord& record, GS::ObjectState& object) { WriteMEPSystemFields (record, filter, object); });
	return answer;
}

// Reads the records directly instead of through ReadAttributeItems, since that loop would put
// attributeId, index and name into each entry. Entries can thus be matched to the request only by
// their position.
GS::ObjectState GetBuildingMaterialPhysicalPropertiesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("properties");
	ObjectItems items;
	GetObjectItems (parameters, "attributeIds", items);
	for (const GS::ObjectState& item : items) {
		// No name is read: only the physical properties are answered.
		API_Attribute attribute {};
		attribute.header.typeID = API_BuildingMaterialID;
		attribute.header.guid = GetGuidFromArrayItem ("attributeId", item);
		const GSErrCode err = ACAPI_Attribute_Get (&attribute);
		// A failed read adds an error entry in the place of the values and the loop goes on, so
		// one bad guid does not cost the other items their answers.
		add (err != NoError ? CreateErrorResponse (err, "Failed to retrieve attribute.") : PhysicalPropertiesObject (attribute.buildingMaterial));
		// Released only after the entry is built, because the values are taken from the record,
		// and reached on failure as well as success.
		ReleaseAttributeRecord (attribute);
	}
	return answer;
}
