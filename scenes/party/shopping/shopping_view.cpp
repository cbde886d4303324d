/*
 * Runs the shopping as a loop: a locked pause, a request, a tap on the right good, a purchase, and
 * the next pause. Taps count only between randomItem() and buy().
 */
#include "scenes/party/shopping/shopping_view.h"

namespace wrenfield::shopping {

Shopping_View::Shopping_View() {
  lock();
  nextRequest.once(2.5);
}

void Shopping_View::randomItem() {
  wanted = stage().random.between(0, std::size(items) - 1);
  // Draws again by way of the timer until a new item comes up; taps stay locked meanwhile.
  if (asked[wanted]) {
    nextRequest.once(0);
    return;
  }
  asked.set(wanted);
  princess.thinkOf(wanted);
  unlock();
}

bool Shopping_View::onTouchBegan(const Touch& touch) {
  if (isLocked() || shelves.browse(touch.point)) return true;
  if (shelves.hasAt(wanted, touch.point)) buy();
  return true;
}

void Shopping_View::buy() {
  lock();
  sound().play("item_dust 11.mp3");
  princess.stopThinking();
  bag.receive(shelves.take(wanted));
  wallet.pay(items[wanted].price);
  // Items are marked when asked for, so all are marked by the tenth purchase.
  if (asked.all()) {
    shelves.hideArrows();
    viewComplete(1.5);
  } else {
    nextRequest.once(1.5);
  }
}

}  // namespace wrenfield::shopping
