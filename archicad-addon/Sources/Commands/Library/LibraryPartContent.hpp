// What the commands on a loaded part's content share: the part's GSM object by its file name, the
// pictures as base64 PNG text, and one modification of a GSM object in one undoable step.
#pragma once

#include "ACAPI/Library.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>
#include <utility>
#include <vector>

// "name" as a non-empty string; false when it is absent, not a string or empty.
bool GetLibraryPartNameParameter (const GS::ObjectState& parameters, GS::UniString& name);
extern const char* const InvalidLibraryPartNameMessage;

// The GSM object of the loaded part with the file name (with its extension); the error carries
// Archicad's code and the fixed message of the step that failed (the manager, the part, its object).
ACAPI::Result<ACAPI::Library::GSMObject> FindGSMObjectByName (const GS::UniString& name);

// The image as PNG in one line of base64; false (text unchanged) for an empty reference or an
// image that does not encode.
bool EncodeImageAsBase64Png (const GS::Ref<GX::Image, GS::Counter>& image, GS::UniString& text);
// Adds fieldName as the list of the images' texts, in order; false at the first image that does
// not encode (the texts before it stay listed).
bool AddPictureList (GS::ObjectState& answer, const char* fieldName, const std::vector<GS::Ref<GX::Image, GS::Counter>>& images);

using LibraryPartModifierStep = std::pair<GS::UniString, std::function<ACAPI::Result<void> (ACAPI::Library::Modifier&)>>;

// Runs the labelled steps in order on one modifier of the part, in one undoable step with the
// title, and answers an execution result: a part that is not editable is refused before any step
// opens, and a failed modification names the first step that failed. name is for the messages.
GS::ObjectState ModifyLibraryPart (ACAPI::Result<ACAPI::Library::GSMObject>& gsmObject, const GS::UniString& name,
								   const GS::UniString& undoTitle, const std::vector<LibraryPartModifierStep>& steps);

// "sectionId" (unsigned 32-bit) and "index" (0 to 65535, 0 when absent); false with the message,
// the outputs untouched.
bool GetCustomSectionKey (const GS::ObjectState& parameters, unsigned int& sectionId, unsigned short& index, GS::UniString& error);
