// The edge type of a morph: its default edge type and the hidden and hard bits of its edges.
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"

#include "ACAPI/APIBody.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"

#include <string>

using namespace acstub::model;

namespace {

// 2 hard visible, 1 hard hidden, 0 soft hidden.
UInt32 MorphEdgeStatus (UInt32 status, Int32 edgeType)
{
	// Both bits are cleared first and then set anew, so an edge's earlier state cannot linger
	// while its other status bits stay. Type 1, for example, passes both tests below and ends up
	// hidden and hard.
	status &= ~(Modeler::MeshBodyEdgeHidden | Modeler::MeshBodyEdgeHard);
	if (edgeType != 2)
		status |= Modeler::MeshBodyEdgeHidden;
	if (edgeType != 0)
		status |= Modeler::MeshBodyEdgeHard;
	return status;
}

}

GSErrCode ACAPI_Element_ChangeMorphEdgeType (const API_Guid& morphGuid, Int32 edgeType)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_ChangeMorphEdgeType", [&] { return ElementKey (morphGuid) + " " + std::to_string (edgeType); }))
		return err;
	if (edgeType < 0 || edgeType > 2)
		return APIERR_BADPARS;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* element = FindElement (session.project, morphGuid);
		if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
			return APIERR_BADID;
		if (element->element.header.type.typeID != API_MorphID)
			return APIERR_BADELEMENTTYPE;
		if (GSErrCode refused = CheckElementEditable (session.project, *element); refused != NoError)
			return refused;
		// The edits go to a copy, so the stored morph keeps its old state until PutElement. A
		// morph without a body changes only its default edge type.
		ElementData changed = *element;
		changed.element.morph.edgeType = edgeType;
		if (changed.memo.morphBody.has_value ())
			for (Modeler::MeshBodyEdge& edge : changed.memo.morphBody->edges)
				edge.status = MorphEdgeStatus (edge.status, edgeType);
		changed.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, changed);
		// Looked up again after the store, so the event carries the header with the new stamp.
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, morphGuid)->element.header);
	}
	// Runs after the inner block has ended and released the session lock.
	DeliverPendingEvents ();
	return NoError;
}
