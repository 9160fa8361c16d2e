#include "services/Fixtures.h"

#include <sstream>

namespace quorravel {

std::string ServicesTest::commandsOf(const std::function<void()>& action) {
    const std::size_t first = phone().calls().size();
    action();
    std::ostringstream text;
    for (std::size_t i = first; i < phone().calls().size(); ++i) {
        const JavaCall& call = phone().calls()[i];
        if (!call.signature.ends_with('V')) continue;
        text << (text.tellp() > 0 ? " " : "") << call.method << '(';
        for (const JavaValue& argument : call.arguments) {
            if (&argument != &call.arguments.front()) text << ',';
            std::visit(
                [&]<class T>(const T& value) {
                    if constexpr (!std::is_same_v<T, std::monostate>) text << std::boolalpha << value;
                },
                argument);
        }
        text << ')';
    }
    return text.str();
}

}  // namespace quorravel
