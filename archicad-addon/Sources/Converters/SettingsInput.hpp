// The reader of partial settings objects: a command reads Archicad's whole record, lets the
// reader write every given key into it, and hands the record back only when no key was rejected.
// Which keys exist is told by static tables of rows {JSON name, member of the record}.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

enum API_3DFilterModeID : Int32;
struct API_3DFilterAndCutSettings;

template <typename T>
struct BoolSetting {
	const char* name;
	bool T::*   member;
};

template <typename T>
struct ShortSetting {
	const char* name;
	short T::*  member;
};

// The bounds lie within 0 to 65535, so an accepted value always fits the member.
template <typename T>
struct UnsignedShortSetting {
	const char*        name;
	unsigned short T::* member;
	Int32              minimum;
	Int32              maximum;
};

template <typename T>
struct DoubleSetting {
	const char* name;
	double T::* member;
};

// The names of the 3D filter modes; "Unknown" for a value outside them.
GS::UniString Get3DFilterModeName (API_3DFilterModeID mode);

class SettingsInput {
public:
	explicit SettingsInput (const GS::ObjectState& settings);

	// Keeps the first rejection only: "Invalid parameter: <name> must be <expected>.".
	bool Check (bool ok, const char* name, const GS::UniString& expected);

	template <typename T, USize N>
	void Read (T& record, const BoolSetting<T> (&rows)[N]);
	template <typename T, USize N>
	void Read (T& record, const ShortSetting<T> (&rows)[N]);
	template <typename T, USize N>
	void Read (T& record, const UnsignedShortSetting<T> (&rows)[N]);
	template <typename T, USize N>
	void Read (T& record, const DoubleSetting<T> (&rows)[N]);

	// True only when the key was given as an integer within the inclusive bounds.
	bool ReadInteger (const char* name, int minimum, int maximum, int& value);
	// Merges a partial color; a rejected component leaves the whole color as it was.
	void ReadColor (const char* name, API_RGBAColor& color);
	void ReadFilterMode (API_3DFilterModeID& mode);
	// Sets the listed types only; a rejected item leaves the whole map as it was.
	void ReadElemTypeFilter (API_3DFilterAndCutSettings& settings);

	// Empty when every given key was accepted.
	const GS::UniString& GetError () const { return error; }

private:
	// The first rule of every read: after a rejection, and for an absent key, nothing is read.
	bool Skips (const char* name) const;
	bool ReadBool (const char* name, bool& value);
	bool ReadDouble (const char* name, double& value);

	GS::ObjectState settings;
	GS::UniString   error;
};

template <typename T, USize N>
void SettingsInput::Read (T& record, const BoolSetting<T> (&rows)[N])
{
	for (const BoolSetting<T>& row : rows) {
		bool value = false;
		if (ReadBool (row.name, value))
			record.*row.member = value;
	}
}

template <typename T, USize N>
void SettingsInput::Read (T& record, const ShortSetting<T> (&rows)[N])
{
	for (const ShortSetting<T>& row : rows) {
		int value = 0;
		if (ReadInteger (row.name, -32768, 32767, value))
			record.*row.member = static_cast<short> (value);
	}
}

template <typename T, USize N>
void SettingsInput::Read (T& record, const UnsignedShortSetting<T> (&rows)[N])
{
	for (const UnsignedShortSetting<T>& row : rows) {
		// A row whose bounds reach past the member would wrap an accepted value.
		const int minimum = row.minimum < 0 ? 0 : row.minimum;
		const int maximum = row.maximum > 65535 ? 65535 : row.maximum;
		int value = 0;
		if (ReadInteger (row.name, minimum, maximum, value))
			record.*row.member = static_cast<unsigned short> (value);
	}
}

template <typename T, USize N>
void SettingsInput::Read (T& record, const DoubleSetting<T> (&rows)[N])
{
	for (const DoubleSetting<T>& row : rows) {
		double value = 0.0;
		if (ReadDouble (row.name, value))
			record.*row.member = value;
	}
}
