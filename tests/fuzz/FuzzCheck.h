#pragma once

// What the fuzzers do with a finding: name it on the standard error and abort, which libFuzzer
// reports with the input that led there.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvolix {

inline void stopOnFindings(const std::vector<std::string>& findings) {
    if (findings.empty())
        return;
    for (const std::string& finding : findings)
        std::fprintf(stderr, "%s\n", finding.c_str());
    std::abort();
}

} // namespace tarvolix
