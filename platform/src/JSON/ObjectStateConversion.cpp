// JSON::JDOM values to and from GS::ObjectState.
#include "JSON/ObjectStateConversion.hpp"

#include "GSRoot/ObjectStateJSON.hpp"

namespace JSON {

GS::UniString CreateFromObjectState (const GS::ObjectState& state, bool pretty)
{
	return GS::UniString (GS::ObjectStateToJSON (state, pretty ? 4 : -1));
}

}
