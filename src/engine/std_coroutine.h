#pragma once
// The standard library's coroutine types under one name. A library without <coroutine> (the web
// build's libc++ 13) still has the coroutine TS's <experimental/coroutine>, which clang accepts
// for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif
