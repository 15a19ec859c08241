// The shop's commands: goods, card draws and payment orders.
#include <fmt/core.h>

#include "CommandTable.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

constexpr int kTenDraw = 10;
constexpr int kFragmentPercent = 20;
constexpr int kFragmentsPerCard = 2;
/// The last card of an ingot ten-draw is a hero of at least this rarity.
constexpr int kPromisedRarity = 4;
/// The tutorial announces three stars, and goes on to put the drawn hero into the team.
constexpr int kTutorialHero = 112;

/// The weights of the rarities, from one star.
using Odds = std::array<int, kMaxRarity>;
// A weight counts for each hero kind, not for the rarity as a whole. The zero at the front keeps
// one-star heroes out of the ingot lots, as the zeros at the end keep five stars and more out of
// the friendship lots.
constexpr Odds kIngotOdds{0, 30, 45, 17, 5, 2, 1};
constexpr Odds kFriendshipOdds{60, 30, 9, 1, 0, 0, 0};

Json::Value buyGood(Context& context) {
    Account& account = context.account;
    const Good& good = found(catalogue().goods.find(context.request.number("good_id")), "商品不存在");
    pay(account, good);
    // The answer needs the id of the record that holds the item, not the item's kind.
    const int recordId = addItems(account, good.item, 1).id;
    return object({
        {"property_id", recordId},
        {"property_data", itemsJson(account)},
        {"player_data", playerJson(context)},
    });
}

int drawCount(const Request& request) {
    // Both draw commands read their count here before charging, so any number but 1 or 10 is
    // refused without payment.
    const int times = request.number("times");
    require(times == 1 || times == kTenDraw, "抽卡次数不正确");
    return times;
}

// Fills a list with each kind's id as often as its rarity weighs, then picks one entry. With
// kIngotOdds, two kinds of two stars and one of three stars give 30 + 30 + 45 = 105 lots, 45 of
// them for the three-star hero. Monsters never enter; leastRarity drops the lower rarities and
// leaves the other weights in proportion.
int drawHeroKind(const Odds& odds, int leastRarity, Random& random) {
    std::vector<int> lots;
    for (const HeroKind& kind : catalogue().heroes) {
        if (kind.monster || kind.rarity < leastRarity) continue;
        lots.insert(lots.end(), odds.at(kind.rarity - 1), kind.id);
    }
    return random.pick(lots);
}

Json::Value giveHero(Account& account, int kind) {
    return with(heroJson(account, addHero(account, kind)), {{"subtype", "hero"}});
}

Json::Value drawCard(Context& context, const Odds& odds) {
    Account& account = context.account;
    if (account.inTutorial) return giveHero(account, kTutorialHero);
    // The kind is drawn before hero or fragments is settled, so fragments follow the same odds as
    // whole heroes.
    const int kind = drawHeroKind(odds, 1, context.random);
    if (!context.random.chance(kFragmentPercent)) return giveHero(account, kind);
    return with(fragmentJson(account, addFragments(account, kind, kFragmentsPerCard)), {{"subtype", "chip"}});
}

Json::Value drawCards(Context& context, int count, const Odds& odds) {
    Json::Value cards(Json::arrayValue);
    while (std::ssize(cards) < count) cards.append(drawCard(context, odds));
    return cards;
}

Json::Value drawAnswer(Context& context, const Json::Value& cards) {
    // Counts cards, not requests: a ten-draw reports ten, the promised hero included.
    recordDeed(context.account, Goal::CardsDrawn, static_cast<int>(cards.size()));
    return object({{"reward", cards}, {"player_data", playerJson(context)}});
}

/// Tickets go first, each for the price of one draw.
void payWithTicketsAndIngots(Account& account, int price) {
    const auto hasTicket = [&] {
        return std::ranges::find(account.items, kDrawTicketItem, &Stack::kind) != account.items.end();
    };
    // With 100 for one draw and 950 for ten, eight tickets leave 150 to pay in ingots, while ten
    // tickets bring the price to -50, which the max below turns into 0. The ticket is looked up
    // anew each time because takeFrom changes the stock.
    for (; price > 0 && hasTicket(); price -= catalogue().settings.prices.ingotDrawOne) {
        takeFrom(account.items, kDrawTicketItem, 1);
    }
    spend(account, Currency::Ingot, std::max(price, 0));
}

Json::Value drawForIngots(Context& context) {
    Account& account = context.account;
    const Prices& prices = catalogue().settings.prices;
    const bool single = drawCount(context.request) == 1;
    payWithTicketsAndIngots(account, single ? prices.ingotDrawOne : prices.ingotDrawTen);
    // A ten-draw takes nine ordinary cards here; the tenth comes straight from drawHeroKind, so it
    // cannot turn out to be fragments.
    Json::Value cards = drawCards(context, single ? 1 : kTenDraw - 1, kIngotOdds);
    if (!single) cards.append(giveHero(account, drawHeroKind(kIngotOdds, kPromisedRarity, context.random)));
    return with(drawAnswer(context, cards), {{"property_data", itemsJson(account)}});
}

Json::Value drawForFriendPoints(Context& context) {
    const Prices& prices = catalogue().settings.prices;
    const int count = drawCount(context.request);
    spend(context.account, Currency::FriendPoint, count == 1 ? prices.friendDrawOne : prices.friendDrawTen);
    return drawAnswer(context, drawCards(context, count, kFriendshipOdds));
}

Json::Value createOrder(Context& context) {
    const RechargeOffer& offer =
        found(catalogue().offers.find(context.request.number("payment_id")), "充值项目不存在");
    std::vector<Order>& orders = context.account.payments.orders;
    // The client's own id is not sure to be unique, so the server makes another.
    const std::string id = fmt::format("{}-{}", context.account.id, orders.size() + 1);
    // The id counts the orders: account 7 with two orders gets 7-3. It stays unique only while
    // orders are never removed from this list.
    orders.push_back({.id = id, .offer = offer.id});
    return object({
        {"order_id", id},
        {"subject", fmt::format("{}元宝", offer.ingot)},
        {"body", offer.remark},
        {"price", offer.rmb},
        {"callback_url", context.url + kPaymentPage},
    });
}

/// The request names no order, so it means the latest.
Json::Value checkOrder(Context& context) {
    const std::vector<Order>& orders = context.account.payments.orders;
    // The empty test must stand first, since back() on an empty list is undefined.
    require(!orders.empty() && orders.back().paid, "订单尚未支付");
    return object({{"task_data", tasksJson(context.account)}, {"player_data", playerJson(context)}});
}

}  // namespace

CommandFamily shopCommands() {
    return {
        {"10017", drawForIngots}, {"10023", drawForFriendPoints}, {"10029", buyGood},
        {"10055", createOrder},   {"10056", checkOrder},
    };
}

}  // namespace sandbox
