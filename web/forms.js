// What the pages' forms share: loading the content into the program's file system before it
// starts, the message dialog, menus, buttons, keys and focus. Loaded before the program's own
// script; VivovozPage.module() gives the `Module` object that script picks up.
'use strict';

var VivovozPage = (function () {
  const messages = [];
  let messageOpen = false;

  function view() { return document.getElementById('view'); }
  function focusView() { const v = view(); if (v) v.focus({preventScroll: true}); }
  function call(name, types, args) { Module.ccall(name, null, types, args); }
  function command(name) { call('vivovoz_command', ['string'], [name]); }

  function showNextMessage() {
    if (messageOpen || !messages.length) return;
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
    focusView();
    showNextMessage();
  }

  function setVisible(id, visible) {
    const element = document.getElementById(id);
    if (!element) return;
    element.hidden = !visible;
    if (!visible) { focusView(); return; }
    const first = element.querySelector('input, button');
    if (first) first.focus();
  }

  // Keys the page itself would act on (scrolling, help, search, developer tools, leaving the
  // canvas) go to the form instead.
  function isFormKey(code) { return (code >= 37 && code <= 40) || (code >= 112 && code <= 123) || code == 9; }

  // The files of `list` (one path a line, relative to the page) into the same paths of the
  // program's file system; a file the server does not have is left out, as a missing file.
  function loadContent(list) {
    Module.addRunDependency('content');
    const write = (path, data) => {
      const folder = path.substring(0, path.lastIndexOf('/'));
      if (folder) FS.mkdirTree('/' + folder);
      FS.writeFile('/' + path, new Uint8Array(data));
    };
    fetch(list).then(response => response.text()).then(text => Promise.all(
      text.split('\n').filter(line => line).map(path => fetch(path).then(response =>
        response.ok ? response.arrayBuffer().then(data => write(path, data)) : null))))
      .finally(() => Module.removeRunDependency('content'));
  }

  function bindControls(form) {
    document.getElementById('message-ok').addEventListener('click', closeMessage);
    document.getElementById('message').addEventListener('cancel', event => { event.preventDefault(); closeMessage(); });
    document.querySelectorAll('.menu-title').forEach(title => title.addEventListener('click', event => {
      event.stopPropagation();
      title.parentElement.classList.toggle('open');
    }));
    document.addEventListener('click', () => document.querySelectorAll('.menu.open').forEach(m => m.classList.remove('open')));
    document.querySelectorAll('[data-command]').forEach(control => control.addEventListener('click', event => {
      event.stopPropagation();
      document.querySelectorAll('.menu.open').forEach(m => m.classList.remove('open'));
      focusView();  // before the command, which may give a dialog the focus
      command(control.dataset.command);
    }));
    document.querySelectorAll('[data-close]').forEach(control => control.addEventListener('click', () =>
      setVisible(control.dataset.close, false)));
    const canvas = view();
    canvas.addEventListener('keydown', event => {
      if (isFormKey(event.keyCode)) event.preventDefault();
      call('vivovoz_key_down', ['string', 'number'], [form, event.keyCode]);
    });
    canvas.addEventListener('dblclick', () => command('FormDblClick'));
    canvas.addEventListener('mousedown', event => { event.preventDefault(); focusView(); });
    // Dialogs with KeyPreview: their form sees every key first; focus moving between their
    // controls is reported for the exit handlers.
    document.querySelectorAll('.form.dialog').forEach(dialog => {
      dialog.addEventListener('keydown', event => {
        if (event.keyCode >= 112 && event.keyCode <= 123) event.preventDefault();
        call('vivovoz_key_down', ['string', 'number'], [dialog.id, event.keyCode]);
      });
      dialog.querySelectorAll('input').forEach(input => input.addEventListener('focusout', event => {
        const to = event.relatedTarget && dialog.contains(event.relatedTarget) ? (event.relatedTarget.id || 'control') : '';
        call('vivovoz_focus_left', ['string', 'string'], [input.id, to]);
      }));
    });
  }

  /// The Module object for a page: its content list and the name of its main form.
  function module(contentList, form) {
    return {
      preRun: [() => loadContent(contentList)],
      onRuntimeInitialized: () => bindControls(form),
      print: text => console.log(text),
      printErr: text => console.error(text),
    };
  }

  return {module, showMessage: (text, error) => { messages.push({text, error}); showNextMessage(); }, setVisible, focusView};
})();
