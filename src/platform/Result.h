#pragma once
// A value or an error message: how failures from outside (files, the save format)
// reach the game logic, which turns them into behaviour and a debug line.
#include <string>
#include <utility>
#include <variant>

namespace platform {

struct Error {
    std::string message;
    int code = 0;  // the errno behind it, when the system gave one
};

template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    // A temporary's value moves out, so what is built from it (a document keeping views
    // into its bytes) can own it rather than point into a result about to go.
    T&& value() && { return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(v_).message; }
    int code() const { return std::get<1>(v_).code; }

private:
    std::variant<T, Error> v_;
};

// For operations that return nothing on success.
struct Done {};
using Status = Result<Done>;
inline Status Ok() { return Done{}; }

}  // namespace platform
