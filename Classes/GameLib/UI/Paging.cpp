#include "Paging.h"

#include <fmt/core.h>

#include <algorithm>

namespace vaskor {

int pageCount(std::size_t rowCount) {
    return static_cast<int>((rowCount + LIST_PAGE_SIZE - 1) / LIST_PAGE_SIZE);
}

std::vector<int> rowsOfPage(int page, std::size_t rowCount) {
    const int end = std::min((page + 1) * LIST_PAGE_SIZE, static_cast<int>(rowCount));
    std::vector<int> indexes;
    for (int index = std::max(page, 0) * LIST_PAGE_SIZE; index < end; ++index) indexes.push_back(index);
    return indexes;
}

std::string pageText(int page, std::size_t rowCount) {
    return fmt::format("{}/{}", page + 1, pageCount(rowCount));
}

}  // namespace vaskor
