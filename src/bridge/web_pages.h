#pragma once

namespace parvola {

/// Their addresses are build settings: PARVOLA_PRIVACY_URL, PARVOLA_TERMS_URL and PARVOLA_STORE_URL.
enum class WebPage { Privacy, Terms, Store };

/// Opens the page in the browser, or tells the player that this build has none.
void openPage(WebPage page);

}  // namespace parvola
