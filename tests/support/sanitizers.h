// Which sanitizer the tests are built under, for what they cannot see there.
#pragma once

namespace tesk::test {

#if defined(__has_feature)
#define TESK_HAS_FEATURE(x) __has_feature(x)
#else
#define TESK_HAS_FEATURE(x) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || TESK_HAS_FEATURE(address_sanitizer)
inline constexpr bool address_sanitizer = true;
#else
inline constexpr bool address_sanitizer = false;
#endif

#if defined(__SANITIZE_THREAD__) || TESK_HAS_FEATURE(thread_sanitizer)
inline constexpr bool thread_sanitizer = true;
#else
inline constexpr bool thread_sanitizer = false;
#endif

#undef TESK_HAS_FEATURE

}  // namespace tesk::test
