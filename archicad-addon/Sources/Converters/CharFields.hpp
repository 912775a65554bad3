// Text parameters copied into the fixed-size character fields of Archicad's records.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

namespace GS { class ObjectState; class String; }

// The text in the default character encoding, cut on a character boundary to fit the buffer of
// the given size with its terminator.
void CopyTextToChars (const GS::UniString& text, char* buffer, USize bufferSize);

template <USize N>
void SetCharText (char (&buffer)[N], const GS::UniString& text)
{
	static_assert (N > 0);
	CopyTextToChars (text, buffer, N);
}

// The string field in the default character encoding, cut on a character boundary to fit the
// buffer of the given size with its terminator; false, and the buffer untouched, when the field
// is no string.
bool CopyStringFieldToChars (const GS::ObjectState& object, const GS::String& field, char* buffer, USize bufferSize);

template <USize N>
bool SetCharProperty (const GS::ObjectState& object, const GS::String& field, char (&buffer)[N])
{
	static_assert (N > 0);
	return CopyStringFieldToChars (object, field, buffer, N);
}

// Copies the text into a UTF-16 field of units code units, terminator included, cut on a
// character boundary (a dangling high surrogate is dropped), zero-filled after it.
void CopyTextToUChars (const GS::UniString& text, GS::uchar_t* target, USize units);

template <USize N>
void SetUCharText (GS::uchar_t (&target)[N], const GS::UniString& text)
{
	static_assert (N > 0);
	CopyTextToUChars (text, target, N);
}

// Puts a name that Archicad is to match into a UTF-16 field of units code units, terminator
// included, zero-filled after it. A name that does not fit whole, or that holds U+0000 (where the
// field would end it), is no name the field can hold: false, and the field left alone.
bool SetUCharName (const GS::UniString& name, GS::uchar_t* target, USize units);

template <USize N>
bool SetUCharName (GS::uchar_t (&target)[N], const GS::UniString& name)
{
	static_assert (N > 0);
	return SetUCharName (name, target, N);
}

// Copies the string field into a UTF-16 field of units code units, terminator included, cut on a
// character boundary (a dangling high surrogate is dropped). False, and the field left alone, when
// the field holds no string.
bool SetUCharProperty (const GS::ObjectState& object, const GS::String& field, GS::uchar_t* target, USize units);

template <USize N>
bool SetUCharProperty (const GS::ObjectState& object, const GS::String& field, GS::uchar_t (&target)[N])
{
	static_assert (N > 0);
	return SetUCharProperty (object, field, target, N);
}

// The text of a fixed-size UTF-16 field of a record: up to its first zero, or the whole field when
// it fills the field without one.
GS::UniString FixedFieldText (const GS::uchar_t* text, USize capacity);

template <USize N>
GS::UniString FixedFieldText (const GS::uchar_t (&text)[N])
{
	return FixedFieldText (text, N);
}

// The text of a fixed-size 8-bit field in the default character encoding: up to its first zero,
// or the whole field when it fills the field without one.
GS::UniString FixedCharsText (const char* text, USize capacity);

template <USize N>
GS::UniString FixedCharsText (const char (&text)[N])
{
	return FixedCharsText (text, N);
}
