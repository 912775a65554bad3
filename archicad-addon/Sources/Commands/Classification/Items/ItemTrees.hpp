// Item trees as the commands take them: {"id", "name", "description", "children": [...]} nodes,
// created in a system depth first.
#pragma once

#include "Framework/ObjectItems.hpp"

#include "ACAPI/ACAPinc.hpp"

// The item record of a node: a null guid and the node's three texts (a missing one stays empty).
API_ClassificationItem ItemRecordOfNode (const GS::ObjectState& node);

// The node's "children" up to the first entry that is not an object; none when it has none.
ObjectItems ChildNodesOf (const GS::ObjectState& node);

// Creates the nodes in the system under the parent (the null guid: at the top level), each item
// before its children and all of an item's descendants before its next sibling. Answers 0, or the
// code of the first refusal: nothing after the refused node is created, and what was created
// before it stays. Runs inside an undoable step.
GSErrCode CreateClassificationItemsRecursively (const ObjectItems& nodes, const API_Guid& systemGuid, const API_Guid& parentGuid);
