// A quick first look at a value against a schema, before the full checker runs. It knows the
// keywords the add-on's schemas are made of and reads them as the full checker does; when it
// finds the value fits, the full checker is not asked. Whatever it cannot decide (a keyword it
// does not know, a string it would have to count in UTF-8) and every value that does not fit go
// to the full checker, which alone words the mismatch. Internal to acplatform.
#pragma once

#include "GSRoot/ObjectState.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace acstub::JsonInterface {

// The pattern of every id in a request, and its check by hand: std::regex would make it most of
// the time a check takes.
constexpr const char* GuidPattern = "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$";
bool IsGuidText (std::string_view text);

class QuickSchema {
public:
	// Nothing when the schema uses what the quick look does not read; then only the full checker runs.
	static std::unique_ptr<QuickSchema> Compile (const nlohmann::json& root);
	~QuickSchema ();

	QuickSchema (const QuickSchema&) = delete;
	QuickSchema& operator= (const QuickSchema&) = delete;

	// True only when the value certainly fits.
	bool Fits (const nlohmann::ordered_json& value) const;
	bool Fits (const GS::ObjectState& value) const;

private:
	struct Node;
	struct Compiler;

	QuickSchema ();

	std::vector<std::unique_ptr<Node>> nodes;
	const Node*                        top = nullptr;
};

}
