// What the pages' forms share: the message dialog, menus, buttons, the dialogs' visibility and
// the closed state. Keys and focus are web/keyboard.js, touch web/touch.js, the canvas's size
// web/view-size.js, the start-up web/boot.js. VivovozPage.module() gives the `Module` object
// boot.js starts the program's script with.
'use strict';

var VivovozPage = (function () {
  const messages = [];
  let messageOpen = false;
  let messageReturn = null;  // where the focus goes back to once the last message is dismissed
  let closedCommand = null;  // the program's command for a closed window, once one has asked to close

  function view() { return document.getElementById('view'); }
  function focusView() { const v = view(); if (v) v.focus({preventScroll: true}); }
  function call(name, types, args) { Module.ccall(name, null, types, args); }
  function command(name) { call('vivovoz_command', ['string'], [name]); }

  function showNextMessage() {
    if (messageOpen || !messages.length) return;
    // A message raised while the focus leaves a field goes back to that field.
    if (!messageReturn) messageReturn = VivovozKeyboard.focusSource() || document.activeElement;
    const {text, error} = messages.shift();
    const dialog = document.getElementById('message');
    document.getElementById('message-text').textContent = text;
    dialog.classList.toggle('error', error);
    messageOpen = true;
    dialog.showModal();
    document.getElementById('message-ok').focus();
  }

  function closeMessage() {
    document.getElementById('message').close();
    messageOpen = false;
    if (messages.length) { showNextMessage(); return; }
    const back = messageReturn;
    messageReturn = null;
    if (closedCommand) { finishClosing(); return; }
    VivovozKeyboard.focusOrView(back);
  }

  /// Closes the main form once no message is open or waiting: the program's command `closed`
  /// runs (stopping its timers), the forms go, and the page says the program has ended, with a
  /// button that starts it again. (Closing the main window ends the program, whichever form.)
  function closeWindow(form, closed) {
    closedCommand = closed;
    if (!messageOpen && !messages.length) finishClosing();
  }

  function finishClosing() {
    command(closedCommand);
    document.querySelectorAll('.form').forEach(element => { element.hidden = true; });
    const closed = document.getElementById('closed');
    closed.hidden = false;
    document.title = closed.querySelector('p').textContent;
    document.getElementById('start-again').focus();
  }

  // Showing a dialog brings it where it fits the screen and gives the first control of its tab
  // order the focus; hiding it gives the focus back to the view.
  function setVisible(id, visible) {
    const element = document.getElementById(id);
    if (!element) return;
    element.hidden = !visible;
    if (!visible) { focusView(); return; }
    if (element.classList.contains('dialog')) VivovozDialogs.keepOnScreen(element);
    const first = element.querySelector('input, [tabindex="0"], button:not([tabindex="-1"])');
    if (first) first.focus();
  }

  function bindControls(form) {
    document.getElementById('message-ok').addEventListener('click', closeMessage);
    document.getElementById('message').addEventListener('cancel', event => { event.preventDefault(); closeMessage(); });
    document.querySelectorAll('.menu-title').forEach(title => title.addEventListener('click', event => {
      event.stopPropagation();
      VivovozKeyboard.openMenu(title.parentElement, !title.parentElement.classList.contains('open'));
    }));
    document.addEventListener('click', () => VivovozKeyboard.closeMenus());
    document.querySelectorAll('[data-command]').forEach(control => control.addEventListener('click', event => {
      event.stopPropagation();
      if (control.closest('.menubar')) VivovozKeyboard.leaveMenuBar();  // before the command, which may give a dialog the focus
      if (control.closest('.updown') && !VivovozKeyboard.stepUpDown(control)) return;
      command(control.dataset.command);
    }));
    document.querySelectorAll('[data-close]').forEach(control => control.addEventListener('click', () =>
      setVisible(control.dataset.close, false)));
    document.getElementById('start-again').addEventListener('click', () => location.reload());
    const canvas = view();
    canvas.addEventListener('mousedown', event => { event.preventDefault(); focusView(); });
    VivovozKeyboard.bind(form, {call, command});
    VivovozTouch.bind(form, {call, command});
    VivovozViewSize.programStarted(() => command('ViewResized'));
  }

  /// The Module object for a page whose main form is `form` (boot.js adds the loading).
  function module(form) {
    return {
      onRuntimeInitialized: () => bindControls(form),
      print: text => console.log(text),
      printErr: text => console.error(text),
    };
  }

  return {module, showMessage: (text, error) => { messages.push({text, error}); showNextMessage(); }, setVisible, focusView,
          closeWindow};
})();
