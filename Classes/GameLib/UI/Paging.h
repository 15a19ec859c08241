// How a list of records is cut into pages. Pages count from 0.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vaskor {

constexpr int LIST_PAGE_SIZE = 20;

/// No rows make no pages.
int pageCount(std::size_t rowCount);

/// The indexes of the page's records: `for (int i : rowsOfPage(page, heroes.size()))`.
std::vector<int> rowsOfPage(int page, std::size_t rowCount);

/// The text of a screen's page box, such as "2/3".
std::string pageText(int page, std::size_t rowCount);

}  // namespace vaskor
