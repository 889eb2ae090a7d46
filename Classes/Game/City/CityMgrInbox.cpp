// The city controller's inbox operations: each goes to its inbox (Mail/Inbox.h).
#include "Game/City/CityMgr.h"

// The answer comes back to this object through the selector, so finishGetListMessage has to stay a
// CityMgr method with these two parameters, although it only hands them on to the inbox.
void CityMgr::getListMessage() { inbox.getListMessage(this, httpresponse_selector(CityMgr::finishGetListMessage)); }
void CityMgr::finishGetListMessage(engine::Ref* client, engine::Ref* response) {
    inbox.finishGetListMessage(client, response);
}
bool CityMgr::takeMessageList(const std::string& body) { return inbox.takeMessageList(body); }
bool CityMgr::checkExistMesasge(const std::string& id, const std::string& scope) const {
    return inbox.checkExistMesasge(id, scope);
}
int CityMgr::getNewMessageNumber() { return inbox.getNewMessageNumber(); }
void CityMgr::showNewMessage() { inbox.showNewMessage(); }
void CityMgr::addMessageFirstTimeShareFB() { inbox.addMessageFirstTimeShareFB(); }
void CityMgr::removeMessageShareFB() { inbox.removeMessageShareFB(); }
void CityMgr::addMessageUpgradeTHEvent(const std::string& text) { inbox.addMessageUpgradeTHEvent(text); }
void CityMgr::addMessageForEventNote4() { inbox.addMessageForEventNote4(); }
// The reply is passed on as a bare pointer; it is neither kept nor deleted here.
void CityMgr::onGetDailyBonus(CmdReceiveDailyBonus* reply) { inbox.onGetDailyBonus(reply); }
void CityMgr::getListMail() { inbox.getListMail(); }
void CityMgr::sortNewMail() { inbox.sortNewMail(); }
int CityMgr::checkTopClanMessage() const { return inbox.checkTopClanMessage(); }
void CityMgr::delMail(int mailId) { inbox.delMail(mailId); }
// Takes the id of a mail, not a type, and hands it on as it is.
void CityMgr::delAllMailWithType(int mailId) { inbox.delAllMailWithType(mailId); }
void CityMgr::receiveGiftInMail(int mailId) { inbox.receiveGiftInMail(mailId); }
void CityMgr::receiveUraniumFromInbox() { inbox.receiveUraniumFromInbox(); }
// The amount goes through unchecked by the controller, so zero or negative values are for the
// inbox to handle.
void CityMgr::receiveUraniumEffect(int amount) { inbox.receiveUraniumEffect(amount); }
// Both nodes go on in the same order; the controller keeps no reference to them.
void CityMgr::onEffectComplete(engine::Node* node, engine::Node* sprite) { inbox.onEffectComplete(node, sprite); }
