// Small text helpers that several suites share: a file's whole content and a JSON string literal.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The file's bytes as they are; empty when it cannot be read.
inline std::string ReadText (const std::filesystem::path& path)
{
	std::ifstream stream (path, std::ios::binary);
	std::stringstream text;
	text << stream.rdbuf ();
	return text.str ();
}

// The text as a JSON string literal (quotes and backslashes escaped; the tests' texts hold no
// control characters).
inline std::string JsonText (const std::string& text)
{
	std::string quoted = "\"";
	for (char c : text) {
		if (c == '"' || c == '\\')
			quoted += '\\';
		quoted += c;
	}
	return quoted + "\"";
}
