// MEP systems: domain, pens and the fill, line type and surfaces they name.
#include "Commands/Attribute/Creation/CreationCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Creation/CreationFields.hpp"
#include "Converters/FieldRanges.hpp"

namespace {

// Ventilation is not listed because it is the fallback: "Ventilation" and any unknown name both
// give it, while an absent field keeps the record's domain.
constexpr NamedValue Domains[] = {
	{ "Piping", APIMEPDomain_Piping },
	{ "CableCarrier", APIMEPDomain_CableCarrier },
};

// Ties an input field to the attribute type it must name and, through a member pointer, to the
// index it fills, so one loop serves all references.
struct ReferenceField {
	const char*        field;
	API_AttrTypeID     type;
	API_AttributeIndex API_MEPSystemType::*index;
};

constexpr ReferenceField References[] = {
	{ "fillId", API_FilltypeID, &API_MEPSystemType::fillInd },
	{ "centerLineTypeId", API_LinetypeID, &API_MEPSystemType::centerLTypeInd },
	{ "materialId", API_MaterialID, &API_MEPSystemType::materialInd },
	{ "insulationMaterialId", API_MaterialID, &API_MEPSystemType::insulationMatInd },
};

}

GS::Optional<GS::ObjectState> CreateMEPSystemsCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																				   API_AttributeDef&) const
{
	// Pens are stored as 16-bit numbers, so one such as 40000 is refused here, before the record
	// is touched and the reads below store it.
	if (auto error = CheckFieldRanges<short> (item, { "contourPen", "fillPen", "fillBackgroundPen", "centerLinePen" }); error.HasValue ())
		return error;
	API_MEPSystemType& system = attribute.mepSystem;
	ReadNamedValue (item, "domain", Domains, APIMEPDomain_Ventilation, system.domain);
	item.Get ("contourPen", system.contourPen);
	item.Get ("fillPen", system.fillPen);
	item.Get ("fillBackgroundPen", system.fillBackgroundPen);
	item.Get ("centerLinePen", system.centerLinePen);
	// A reference that names no such attribute leaves the index as it was.
	for (const ReferenceField& reference : References)
		if (auto error = ReadReferencedAttribute (item, reference.field, reference.type, system.*reference.index); error.HasValue ())
			return error;
	return GS::NoValue;
}
