// One part of an element's memo as the project keeps it: absent, or a value of its own on the heap.
// It reads and writes like std::optional, but an absent part is one null pointer, so an element
// pays only for the parts it has (a wall's memo of 40-odd parts is a few hundred bytes, not two
// kilobytes of empty optionals). Copies are deep: a memo is a value.
//
// A shared part (SharedMemoPart) is a value too, but its copies share one block until one of them
// is written: reaching the part through a non-const memo gives that memo a block of its own. So
// a reference taken that way must not outlive a copy of the memo made after it. Large parts that
// many elements hold alike (the GDL parameters of placed library parts) are kept so.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace acstub {

template <typename T, bool Shared = false>
class MemoPart {
	using Holder = std::conditional_t<Shared, std::shared_ptr<T>, std::unique_ptr<T>>;

	template <typename... Args>
	static Holder Make (Args&&... args)
	{
		if constexpr (Shared)
			return std::make_shared<T> (std::forward<Args> (args)...);
		else
			return std::make_unique<T> (std::forward<Args> (args)...);
	}

public:
	using value_type = T;

	MemoPart () noexcept = default;
	MemoPart (std::nullopt_t) noexcept {}
	MemoPart (const MemoPart& other) : part (CopyOf (other.part)) {}
	MemoPart (MemoPart&& other) noexcept = default;
	MemoPart (const std::optional<T>& other) : part (other.has_value () ? Make (*other) : nullptr) {}
	MemoPart (std::optional<T>&& other) : part (other.has_value () ? Make (std::move (*other)) : nullptr) {}
	template <typename U = T,
			  typename = std::enable_if_t<std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, MemoPart> &&
										  !std::is_same_v<std::decay_t<U>, std::nullopt_t> &&
										  !std::is_same_v<std::decay_t<U>, std::optional<T>>>>
	MemoPart (U&& value) : part (Make (std::forward<U> (value)))
	{
	}

	MemoPart& operator= (const MemoPart& other)
	{
		if (this != &other) {
			if constexpr (Shared)
				part = other.part;
			else
				Set (other.part.get ());
		}
		return *this;
	}
	MemoPart& operator= (MemoPart&& other) noexcept = default;
	MemoPart& operator= (std::nullopt_t) noexcept
	{
		part.reset ();
		return *this;
	}
	MemoPart& operator= (const std::optional<T>& other)
	{
		Set (other.has_value () ? &*other : nullptr);
		return *this;
	}
	MemoPart& operator= (std::optional<T>&& other)
	{
		if (other.has_value ())
			*this = std::move (*other);
		else
			part.reset ();
		return *this;
	}
	template <typename U = T,
			  typename = std::enable_if_t<std::is_constructible_v<T, U&&> && std::is_assignable_v<T&, U&&> &&
										  !std::is_same_v<std::decay_t<U>, MemoPart> && !std::is_same_v<std::decay_t<U>, std::nullopt_t> &&
										  !std::is_same_v<std::decay_t<U>, std::optional<T>>>>
	MemoPart& operator= (U&& value)
	{
		if (part != nullptr && !IsShared ())
			*part = std::forward<U> (value);
		else
			part = Make (std::forward<U> (value));
		return *this;
	}

	template <typename... Args>
	T& emplace (Args&&... args)
	{
		part = Make (std::forward<Args> (args)...);
		return *part;
	}
	void reset () noexcept { part.reset (); }

	bool     has_value () const noexcept { return part != nullptr; }
	explicit operator bool () const noexcept { return part != nullptr; }

	T&       operator* () & { return *Own (); }
	const T& operator* () const& { return *part; }
	T*       operator-> () { return Own (); }
	const T* operator-> () const { return part.get (); }
	T&       value () & { return part != nullptr ? *Own () : throw std::bad_optional_access (); }
	const T& value () const& { return part != nullptr ? *part : throw std::bad_optional_access (); }
	template <typename U>
	T value_or (U&& otherwise) const
	{
		return part != nullptr ? *part : static_cast<T> (std::forward<U> (otherwise));
	}

	// A copy as an optional, for code that takes one (the conversion copies the whole part: the
	// stand-in itself reads parts in place).
	std::optional<T> ToOptional () const { return part != nullptr ? std::optional<T> (*part) : std::nullopt; }
	operator std::optional<T> () const { return ToOptional (); }

	// A shared part's block, watched without keeping it, and taking a watched block of equal
	// content in place of its own (false when the block is gone).
	std::weak_ptr<T> Watch () const
	{
		static_assert (Shared, "only a shared part shares its block");
		return part;
	}
	bool Adopt (const std::weak_ptr<T>& block)
	{
		static_assert (Shared, "only a shared part shares its block");
		std::shared_ptr<T> held = block.lock ();
		if (held == nullptr)
			return false;
		part = std::move (held);
		return true;
	}

	friend bool operator== (const MemoPart& a, std::nullopt_t) noexcept { return a.part == nullptr; }
	friend bool operator== (const MemoPart& a, const MemoPart& b)
	{
		return a.part == nullptr || b.part == nullptr ? a.part == b.part : (a.part == b.part || *a.part == *b.part);
	}
	friend bool operator== (const MemoPart& a, const std::optional<T>& b)
	{
		return a.part == nullptr || !b.has_value () ? (a.part == nullptr) == !b.has_value () : *a.part == *b;
	}
	friend bool operator== (const MemoPart& a, const T& b) { return a.part != nullptr && *a.part == b; }

private:
	static Holder CopyOf (const Holder& other)
	{
		if constexpr (Shared)
			return other;
		else
			return other != nullptr ? Make (*other) : nullptr;
	}

	bool IsShared () const noexcept
	{
		if constexpr (Shared)
			return part.use_count () > 1;
		else
			return false;
	}

	// A block written through is this part's alone.
	T* Own ()
	{
		if (IsShared ())
			part = Make (std::as_const (*part));
		return part.get ();
	}

	void Set (const T* value)
	{
		if (value == nullptr)
			part.reset ();
		else if (part != nullptr && !IsShared ())
			*part = *value;
		else
			part = Make (*value);
	}

	Holder part;
};

template <typename T>
using SharedMemoPart = MemoPart<T, true>;

}
