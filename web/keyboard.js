// Keys and focus on the pages' forms, as the desktop windows take them. The 3D view takes only
// the keys its program uses (listed in its data-keys; data-enter-command and
// data-escape-command name the commands Enter/Space and Escape send) and only while it has the
// focus; every other key keeps its browser meaning. Tab and Shift+Tab move between controls and
// never reach a form's key handler. A dialog keeps the keyboard while it has the focus: its key
// preview sees each key first, Tab cycles through its controls in their tab order, Escape hides
// it, and a message raised while the focus leaves a field returns the focus to that field. The
// menu bar answers Alt and F10, the arrow keys, Home, End, Enter, Space and Escape, and gives
// the focus back to where it came from.
'use strict';

var VivovozKeyboard = (function () {
  let page = null;          // {call, command} once the program runs
  let source = null;        // the field whose focus is leaving, while its exit handler runs
  let menuReturn = null;    // where the focus was before the menu bar took it

  const kF12 = 123;

  function isModifierKey(event) { return ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock'].includes(event.key); }
  // Keys held with Alt, Ctrl or Meta are the browser's shortcuts (Alt+Left goes back).
  function isShortcut(event) { return event.altKey || event.ctrlKey || event.metaKey; }
  function keyDown(form, code) { page.call('vivovoz_key_down', ['string', 'number'], [form, code]); }

  /// Gives `element` the focus when it can still take it, else the view.
  function focusOrView(element) {
    if (element && element !== document.body && element.isConnected && !element.closest('[hidden]')) {
      element.focus({preventScroll: true});
      if (document.activeElement === element) return;
    }
    VivovozPage.focusView();
  }

  function bindView(form) {
    const canvas = document.getElementById('view');
    const keys = new Set((canvas.dataset.keys || '').split(' ').filter(x => x).map(Number));
    canvas.addEventListener('keydown', event => {
      if (event.key === 'Tab' || isModifierKey(event) || isShortcut(event)) return;
      if (event.key === 'Escape' && canvas.dataset.escapeCommand) {
        event.preventDefault();
        page.command(canvas.dataset.escapeCommand);
        return;
      }
      if ((event.key === 'Enter' || event.key === ' ') && canvas.dataset.enterCommand) {
        event.preventDefault();
        if (!event.repeat) page.command(canvas.dataset.enterCommand);
        return;
      }
      if (keys.has(event.keyCode)) event.preventDefault();
      keyDown(form, event.keyCode);
    });
  }

  // --- dialogs ---

  function tabOrder(dialog) {
    return [...dialog.querySelectorAll('input, [tabindex="0"], button:not([tabindex="-1"])')]
      .filter(element => !element.disabled && !element.closest('[hidden]'));
  }

  function bindDialog(dialog) {
    dialog.addEventListener('focusin', event => { dialog.lastFocused = event.target; });
    // Key preview: the dialog's handler sees each key before the focused control.
    dialog.addEventListener('keydown', event => {
      if (event.key === 'Tab') {
        // Within the dialog the browser's own order is its tab order; at either end it wraps.
        const order = tabOrder(dialog);
        const at = order.indexOf(document.activeElement);
        const wrapTo = event.shiftKey ? (at === 0 ? order.length - 1 : -1) : (at === order.length - 1 ? 0 : -1);
        if (at >= 0 && wrapTo >= 0) {
          event.preventDefault();
          order[wrapTo].focus();
        }
        return;
      }
      if (isModifierKey(event) || isShortcut(event)) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        VivovozPage.setVisible(dialog.id, false);
        return;
      }
      if (event.keyCode === kF12) event.preventDefault();  // the dialog's own key, not the developer tools
      keyDown(dialog.id, event.keyCode);
    }, true);
    // Focus moving from a field to another control of the dialog runs the field's exit handler.
    dialog.querySelectorAll('input').forEach(input => input.addEventListener('focusout', event => {
      const to = event.relatedTarget && dialog.contains(event.relatedTarget) ? (event.relatedTarget.id || 'control') : '';
      source = input;
      try {
        page.call('vivovoz_focus_left', ['string', 'string'], [input.id, to]);
      } finally {
        source = null;
      }
    }));
    // Clicking the dialog's buttons leaves the focus in its field; from outside, the dialog
    // takes the focus back to the control that last had it.
    dialog.querySelectorAll('.updown').forEach(spin => {
      spin.addEventListener('pointerdown', event => {
        event.preventDefault();
        if (!dialog.contains(document.activeElement)) focusOrView(dialog.lastFocused || tabOrder(dialog)[0]);
      });
      spin.addEventListener('keydown', event => {
        if (isShortcut(event) || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
        event.preventDefault();
        spin.querySelectorAll('button')[event.key === 'ArrowUp' ? 0 : 1].click();
      });
    });
  }

  /// An up-down's own position moves with its buttons within aria-valuemin..aria-valuemax and
  /// does not wrap; returns whether `button` moved it (only then is the click reported).
  function stepUpDown(button) {
    const spin = button.closest('.updown');
    const step = button === spin.querySelector('button') ? 1 : -1;
    const position = Number(spin.getAttribute('aria-valuenow')) + step;
    if (position < Number(spin.getAttribute('aria-valuemin')) || position > Number(spin.getAttribute('aria-valuemax'))) return false;
    spin.setAttribute('aria-valuenow', String(position));
    return true;
  }

  // --- the menu bar ---

  function menuBar() { return document.querySelector('.menubar'); }
  function topItems(bar) { return [...bar.children].map(child => child.querySelector('.menu-title') || child); }
  function popupOf(top) { return top.classList.contains('menu-title') ? top.parentElement : null; }
  function popupItems(menu) { return [...menu.querySelectorAll('.menu-items button')]; }

  /// Opens or closes the drop-down menu `menu` (a .menu element).
  function openMenu(menu, open) {
    if (open) closeMenus();
    menu.classList.toggle('open', open);
    menu.querySelector('.menu-title').setAttribute('aria-expanded', open ? 'true' : 'false');
  }

  function closeMenus() { document.querySelectorAll('.menu.open').forEach(menu => openMenu(menu, false)); }

  function focusTop(bar, top) {
    for (const item of topItems(bar)) item.tabIndex = item === top ? 0 : -1;
    top.focus();
  }

  /// Leaves the menu bar: menus close and the focus goes back to where it was before.
  function leaveMenuBar() {
    closeMenus();
    const bar = menuBar();
    if (bar && bar.contains(document.activeElement)) focusOrView(menuReturn);
    menuReturn = null;
  }

  function toggleMenuBar(bar) {
    if (bar.contains(document.activeElement)) leaveMenuBar();
    else focusTop(bar, topItems(bar).find(item => item.tabIndex === 0) || topItems(bar)[0]);
  }

  function bindMenuBar(formElement) {
    const bar = formElement.querySelector('.menubar');
    if (!bar) return;
    const tops = topItems(bar);
    tops.forEach((item, i) => { item.tabIndex = i === 0 ? 0 : -1; });
    bar.addEventListener('focusin', event => {
      if (!bar.contains(event.relatedTarget)) menuReturn = event.relatedTarget;
    });
    bar.addEventListener('keydown', event => {
      if (isShortcut(event)) return;
      const item = event.target;
      const top = tops.find(t => t === item || (popupOf(t) && popupOf(t).contains(item)));
      const menu = popupOf(top);
      const inPopup = item !== top;
      const items = menu ? popupItems(menu) : [];
      const move = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
      let handled = true;
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        const wasOpen = !!(menu && menu.classList.contains('open'));
        closeMenus();
        const next = move(tops, top, event.key === 'ArrowRight' ? 1 : -1);
        focusTop(bar, next);
        if (wasOpen && popupOf(next)) { openMenu(popupOf(next), true); popupItems(popupOf(next))[0].focus(); }
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        if (inPopup) move(items, item, event.key === 'ArrowDown' ? 1 : -1).focus();
        else if (menu) { openMenu(menu, true); items[event.key === 'ArrowDown' ? 0 : items.length - 1].focus(); }
      } else if (inPopup && (event.key === 'Home' || event.key === 'End')) {
        items[event.key === 'Home' ? 0 : items.length - 1].focus();
      } else if (!inPopup && menu && (event.key === 'Enter' || event.key === ' ')) {
        openMenu(menu, true);
        items[0].focus();
      } else if (event.key === 'Escape') {
        if (inPopup) { openMenu(menu, false); focusTop(bar, top); } else leaveMenuBar();
      } else {
        handled = false;
        if (event.key === 'Tab') { closeMenus(); menuReturn = null; }
      }
      if (handled) { event.preventDefault(); event.stopPropagation(); }
    });
    // Alt pressed and released alone, or F10, goes into the menu bar and out again.
    let altAlone = false;
    formElement.addEventListener('keydown', event => {
      altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
      if (event.key === 'F10' && !event.shiftKey && !isShortcut(event)) {
        event.preventDefault();
        event.stopPropagation();
        toggleMenuBar(bar);
      }
    }, true);
    formElement.addEventListener('keyup', event => {
      if (event.key === 'Alt' && altAlone) { event.preventDefault(); toggleMenuBar(bar); }
      altAlone = false;
    });
    formElement.addEventListener('pointerdown', () => { altAlone = false; });
  }

  // A click on a form's surface (a panel, the space between fields) leaves the focus where it
  // is, as a window's surface takes none; a dialog clicked from outside gets its focus back.
  function bindSurface(formElement) {
    formElement.addEventListener('mousedown', event => {
      if (event.target.closest('input, button, [tabindex], .titlebar')) return;
      event.preventDefault();
      if (formElement.classList.contains('dialog') && !formElement.contains(document.activeElement))
        focusOrView(formElement.lastFocused || tabOrder(formElement)[0]);
    });
  }

  /// Binds the view of main form `form`, its menu bar and the page's dialogs; `pageCalls` gives
  /// call(name, types, args) and command(name) into the running program.
  function bind(form, pageCalls) {
    page = pageCalls;
    document.querySelectorAll('.form').forEach(bindSurface);
    bindView(form);
    bindMenuBar(document.getElementById(form));
    document.querySelectorAll('.form.dialog').forEach(bindDialog);
  }

  return {bind, openMenu, closeMenus, leaveMenuBar, stepUpDown, focusOrView, focusSource: () => source};
})();
