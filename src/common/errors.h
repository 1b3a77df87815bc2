// Typed errors returned by readers and writers instead of silent nulls.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace vx {

struct Error
{
    enum class Kind { Open, Read, Write, Format, Limit };
    Kind kind = Kind::Format;
    QString message; // the text to show the user
    int line = 0;    // 1-based line of the file, 0 when not tied to a line
};

// A value or the error that prevented it; true means success, as everywhere in the program.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }
    T &value() { return std::get<T>(m_data); }
    const T &value() const { return std::get<T>(m_data); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    const Error &error() const { return std::get<Error>(m_data); }

private:
    std::variant<T, Error> m_data;
};

// Success, or the error of a command that returns nothing else.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

} // namespace vx
