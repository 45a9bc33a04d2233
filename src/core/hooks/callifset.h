#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Calls a hook a part was handed, when it was handed one: an unset hook is skipped, and a hook that
// answers gives its type's empty value instead.
template <typename Hook, typename... Args> auto callIfSet(const Hook &hook, Args &&...args)
{
    using Result = std::invoke_result_t<const Hook &, Args...>;
    if (!hook)
        return Result();
    return hook(std::forward<Args>(args)...);
}
