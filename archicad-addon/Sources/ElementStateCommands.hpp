/*
 * Declares three commands that work on captured element states. The classes have no fields of
 * their own and Execute is const, so whatever must last from one call to the next has to be kept
 * outside the command objects. ElementStates.cpp holds a map of states by text id, and empties it
 * on project events, so an id doesn't outlive its project.
 */
#pragma once

#include "CommandBase.hpp"

class CaptureElementStateCommand : public CommandBase {
public:
	CaptureElementStateCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class GetElementChangesSinceCommand : public CommandBase {
public:
	GetElementChangesSinceCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class ReleaseElementStateCommand : public CommandBase {
public:
	ReleaseElementStateCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};
