// The frame of the commands that read the 3D model of given elements: gathering the input,
// generating the model in a temporary sight, looking elements up in it and the body materials.
#pragma once

#include "ACAPI/APIModel3D.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/String.hpp"
#include "ModelerAPI/Model.hpp"

#include <functional>

// Creates and selects a fresh sight for one command and, when it goes, selects the previous one
// again and deletes its own, so the 3D window keeps its sight and model on every path.
class TemporarySight {
public:
	TemporarySight ();
	~TemporarySight ();
	TemporarySight (const TemporarySight&) = delete;
	TemporarySight& operator= (const TemporarySight&) = delete;

	GSErrCode GetResult () const { return result; }

private:
	API_SightPtr temporarySight = nullptr;
	API_SightPtr previousSight = nullptr;
	GSErrCode    result = NoError;
};

// The shape of a refused position's prepared answer.
enum class PreparedAnswerForm {
	ExecutionResult,	// {"success": false, "error": ...}; a found element gets {"success": true}
	ErrorItem			// {"error": ...}; a found element's answer is the command's own
};

struct GatheredElements {
	GS::Array<API_Guid>        positions;			// per input position; the nil guid when refused
	GS::Array<GS::ObjectState> preparedAnswers;		// per input position
	GS::HashSet<API_Guid>      uniqueSet;
	GS::Array<API_Guid>        uniqueElements;		// in order of first appearance
};

// Reads "elements" and looks each one up.
GatheredElements GatherElements (const GS::ObjectState& parameters, PreparedAnswerForm form);

// Generates the model of exactly these elements in the selected sight, one body per skin; the
// whole-answer error, or no value.
GS::Optional<GS::ObjectState> GenerateModelOfElements (const TemporarySight& sight, const GS::Array<API_Guid>& elements);
// The selected sight's model; the whole-answer error, or no value.
GS::Optional<GS::ObjectState> ReadGeneratedModel (ModelerAPI::Model& model);

// An element of the generated model that has bodies. The element index is what the model-access
// calls take: the model's own number minus one.
struct ElementInModel {
	ModelerAPI::Element element;
	Int32               elementIndex;
	Int32               bodyCount;
};

// No value when the model holds no body of the element.
GS::Optional<ElementInModel> LookUpElementInModel (const ModelerAPI::Model& model, const API_Guid& guid);

// The answer of a found element at one position, built from the generated model.
using Model3DPositionAnswer = std::function<GS::ObjectState (const API_Guid& element, const ModelerAPI::Model& model)>;

// The whole frame of the commands that answer one item per input position: {listName: [...]}
// with the prepared error items of refused positions, or the whole-answer error of the model step.
GS::ObjectState AnswerEachPositionFromModel (const GS::ObjectState& parameters, const GS::String& listName,
											 const Model3DPositionAnswer& answerPosition);

// Adds "bodyIndex" and, when the attribute is found, "buildingMaterialId" and
// "buildingMaterialName" to the body object. Archicad's code of the material lookup, or 0.
GSErrCode CreateBodyMaterialObjectState (Int32 elementIndex, UInt32 bodyIndex, GS::ObjectState& body);

// One touching-surface polygon of the connection table as {"coordinates": [...]} in world
// coordinates; no value for a polygon without a coordinate handle.
GS::Optional<GS::ObjectState> CreateConnectionPolygonObjectState (const API_PolygonExt& polygon);
