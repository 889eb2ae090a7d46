#pragma once
// The command ids of the payments in use so far (the payment screens are not built yet).
namespace payment_cmd {

constexpr int CARD_PAYMENT = 12006;
constexpr int SMS_PAYMENT = 12007;

} // namespace payment_cmd
