// Answers of the object interfaces: a value or an error {code, text}, never both.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

#include <stdexcept>
#include <utility>
#include <variant>

namespace ACAPI {

// The text is a plain sentence that callers may show as it stands.
struct Error {
	GSErrCode     code = NoError;
	GS::UniString text;
};

// Unwrapping the wrong side throws rather than reading garbage: a caller that skips IsOk is told.
template <typename T, typename E = Error>
class Result {
public:
	Result (T value) : content (std::in_place_index<0>, std::move (value)) {}
	Result (E error) : content (std::in_place_index<1>, std::move (error)) {}

	bool IsOk () const { return content.index () == 0; }
	bool IsErr () const { return content.index () == 1; }
	explicit operator bool () const { return IsOk (); }

	T& Unwrap () &
	{
		if (IsErr ())
			throw std::logic_error ("Result::Unwrap on an error");
		return std::get<0> (content);
	}
	const T& Unwrap () const&
	{
		if (IsErr ())
			throw std::logic_error ("Result::Unwrap on an error");
		return std::get<0> (content);
	}
	T Unwrap () &&
	{
		if (IsErr ())
			throw std::logic_error ("Result::Unwrap on an error");
		return std::move (std::get<0> (content));
	}
	T UnwrapOr (T fallback) const { return IsOk () ? std::get<0> (content) : std::move (fallback); }
	const E& UnwrapErr () const
	{
		if (IsOk ())
			throw std::logic_error ("Result::UnwrapErr on a value");
		return std::get<1> (content);
	}

private:
	std::variant<T, E> content;
};

template <typename E>
class Result<void, E> {
public:
	Result () = default;
	Result (E error) : error (std::move (error)), failed (true) {}

	bool IsOk () const { return !failed; }
	bool IsErr () const { return failed; }
	explicit operator bool () const { return IsOk (); }

	void Unwrap () const
	{
		if (failed)
			throw std::logic_error ("Result::Unwrap on an error");
	}
	const E& UnwrapErr () const
	{
		if (!failed)
			throw std::logic_error ("Result::UnwrapErr on a value");
		return error;
	}

private:
	E    error {};
	bool failed = false;
};

inline Result<void> Ok () { return {}; }

}
