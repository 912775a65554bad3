// A profile's cross-section handed with its definition.
#include "Core/ProjectState.hpp"

namespace acstub::model {

GSErrCode TakeProfileDefinition (const API_AttributeDefExt&, AttributeDefinitionData&)
{
	return NoError;
}

}
