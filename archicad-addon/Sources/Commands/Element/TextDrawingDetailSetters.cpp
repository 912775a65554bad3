// SetDetailsOfElements' fields of texts, labels and drawings.
#include "Commands/Element/TypeSpecificDetails.hpp"

// Answers NoValue whatever the item holds and leaves both elements and the change record
// untouched; the label and drawing versions below do the same.
GS::Optional<GS::ObjectState> SetTextTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetLabelTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetDrawingTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}
