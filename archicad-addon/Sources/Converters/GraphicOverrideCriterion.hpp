// The criterion of a graphic override rule given as a JSON tree (one leaf, or one "and"/"or" of
// leaves), turned into the criterion XML that Archicad stores in the rule.
#pragma once

namespace GS {
class ObjectState;
class UniString;
}

// True: xml holds the whole criterion XML (its old content replaced). False: error holds one English
// message and xml is left as it was. Reads the project only to resolve names (attributes, fonts,
// classification systems, property options); changes nothing.
bool GraphicOverrideCriterionToXML (const GS::ObjectState& criterion, GS::UniString& xml, GS::UniString& error);
