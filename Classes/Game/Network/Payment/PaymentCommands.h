#pragma once
// The command ids of the payments.
namespace payment_cmd {

constexpr int TRANSITION_ID = 12001;
constexpr int TRANSITION_SMS = 12002;
constexpr int PAYMENT_SEA = 12003;
constexpr int IAP_APPLE_VALIDATE = 12004;
constexpr int IAP_GOOGLE_VALIDATE = 12005;
constexpr int CARD_PAYMENT = 12006;
constexpr int SMS_PAYMENT = 12007;

} // namespace payment_cmd
