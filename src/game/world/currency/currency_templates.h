#pragma once
// The coin template "Coin": a low-poly gold coin lying flat with a raised disc on both faces,
// its underside on the point it is placed at, so a coin put on the floor rests on it. It has no
// collider and no logic of its own: the currency manager moves coins with tweens. Tuned from
// content/templates/currency.json.
#include <string_view>

namespace rs {
class TemplateRegistry;
}

namespace game {

inline constexpr std::string_view kCoinTemplate = "Coin";

void RegisterCurrencyTemplates(rs::TemplateRegistry& templates);

}  // namespace game
