/*
 * Declares the commands that list elements or element type names. Each describes its input and
 * response by schema and does its work in Execute. None overrides the execution policy, so they
 * keep the main-thread default of CommandBase. One class derives from another command here instead
 * of from CommandBase directly, and shares its listing code.
 */
#pragma once

#include "CommandBase.hpp"

class GetSectionElementsCommand : public CommandBase {
public:
	GetSectionElementsCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class GetElementsInDrawOrderCommand : public CommandBase {
public:
	GetElementsInDrawOrderCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class GetElementsByTypeCommand : public CommandBase {
public:
	GetElementsByTypeCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	// Also runs for GetAllElementsCommand, which doesn't override it, so it has to accept
	// parameters that carry no type.
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

// The same listing without a type: every element.
class GetAllElementsCommand : public GetElementsByTypeCommand {
public:
	// Needs its own name, since the inherited one would make two commands answer to the same name.
	GS::String                  GetName () const override;
	// Only the input differs from the base command: the response schema and Execute are inherited,
	// so a change to either in GetElementsByTypeCommand changes this command too.
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
};

class GetElementTypeNamesCommand : public CommandBase {
public:
	GetElementTypeNamesCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class GetElementsInCreationOrderCommand : public CommandBase {
public:
	GetElementsInCreationOrderCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};
