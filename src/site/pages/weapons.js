/* The weapons game: drop each weapon on the flag of the army that used it.
 *
 * Three ways to move a weapon, all ending in the same attemptDrop():
 *   - the mouse, with HTML drag and drop (a weapon is draggable, an army's column a drop zone);
 *   - the keyboard: Enter or Space on a weapon picks it up and moves to the first flag, Tab or the
 *     arrow keys reach another flag, Enter or Space drops, Escape puts the weapon back;
 *   - a click on a weapon, then a click on a flag.
 * A right click on a weapon, its Details button or the Z key opens the zoomed view; Escape closes it.
 *
 * Everything the game knows lives in the document, so a test or a screen reader can read it:
 *   #weapons-game   data-solved ("false" / "true"), data-placed-count, data-last-drop
 *                   ("placed" / "refused" after a drop), data-carrying (id of the weapon picked up);
 *   .weapon         id "w-…", data-army (uk, france, germany), data-placed ("" or the army);
 *   .flag           id "flag-…", data-army;
 *   #status         "N of 9 placed";  #message  what the last move did;
 *   #password       empty until every weapon is placed. */
(function () {
    'use strict';

    var OWNERS = {
        uk: 'the British Army\u2019s',
        france: 'the French Army\u2019s',
        germany: 'the German Army\u2019s'
    };
    var PLACES = {
        uk: 'the United Kingdom',
        france: 'France',
        germany: 'the German Empire'
    };

    var game = document.getElementById('weapons-game');
    var statusLine = document.getElementById('status');
    var message = document.getElementById('message');
    var solvedBox = document.getElementById('solved');
    var passwordBox = document.getElementById('password');
    var zoom = document.getElementById('zoom');
    var weapons = Array.prototype.slice.call(document.querySelectorAll('.weapon'));
    var flags = Array.prototype.slice.call(document.querySelectorAll('.flag'));
    var armies = Array.prototype.slice.call(document.querySelectorAll('.army'));

    var carried = null;      // picked up by keyboard or click, waiting for a flag
    var dragged = null;      // being dragged with the mouse
    var zoomOpener = null;   // where the focus goes back when the zoomed view closes

    // The flags stay at the top of the window while the page scrolls; a weapon scrolled into
    // view (by Tab or by a script) must not end up hidden behind them.
    var flagBar = document.getElementById('armies');
    function keepClearOfFlags() {
        document.documentElement.style.scrollPaddingTop = (flagBar.offsetHeight + 8) + 'px';
    }
    keepClearOfFlags();
    window.addEventListener('resize', keepClearOfFlags);

    // Not written anywhere in the page: each letter is kept one step on in the alphabet.
    function password() {
        return ['xbmsvt', 'jt', 'xfu'].map(function (word) {
            return word.replace(/[a-z]/g, function (c) {
                return String.fromCharCode(c.charCodeAt(0) - 1);
            });
        }).join(' ');
    }

    function nameOf(weapon) {
        return weapon.querySelector('.weapon-name').textContent;
    }

    function isPlaced(weapon) {
        return weapon.getAttribute('data-placed') !== '';
    }

    function placedCount() {
        return weapons.filter(isPlaced).length;
    }

    function say(text) {
        message.textContent = text;
    }

    // Marks an element for a moment (the shake and red border of a refused drop), restarting
    // the CSS animation if it is still running.
    function flash(element, className) {
        element.classList.remove(className);
        void element.offsetWidth;
        element.classList.add(className);
        clearTimeout(element.flashTimer);
        element.flashTimer = setTimeout(function () {
            element.classList.remove(className);
        }, 1500);
    }

    function setCarried(weapon) {
        if (carried)
            carried.classList.remove('carried');
        weapons.forEach(function (w) { w.removeAttribute('aria-pressed'); });
        carried = weapon;
        if (weapon) {
            weapon.classList.add('carried');
            weapon.setAttribute('aria-pressed', 'true');
            game.setAttribute('data-carrying', weapon.id);
        } else {
            game.removeAttribute('data-carrying');
        }
        flags.forEach(function (f) { f.classList.toggle('awaiting', !!weapon); });
    }

    function pickUp(weapon, byKeyboard) {
        if (isPlaced(weapon)) {
            say('The ' + nameOf(weapon) + ' is already with ' + PLACES[weapon.getAttribute('data-placed')] + '.');
            return;
        }
        if (carried === weapon) {
            putBack(false);
            return;
        }
        setCarried(weapon);
        say('Picked up the ' + nameOf(weapon) + '. Now choose a flag' +
            (byKeyboard ? ' and press Enter; Escape puts it back.' : '.'));
        if (byKeyboard)
            flags[0].focus();
    }

    function putBack(refocus) {
        if (!carried)
            return;
        var weapon = carried;
        setCarried(null);
        say('The ' + nameOf(weapon) + ' goes back to the armoury.');
        if (refocus)
            weapon.focus();
    }

    function place(weapon, army) {
        document.getElementById('placed-' + army).appendChild(weapon.closest('.slot'));
        weapon.setAttribute('data-placed', army);
        weapon.setAttribute('draggable', 'false');
        weapon.setAttribute('aria-disabled', 'true');
        weapon.tabIndex = -1;
        weapon.title = nameOf(weapon);
        var count = placedCount();
        statusLine.textContent = count + ' of ' + weapons.length + ' placed';
        game.setAttribute('data-placed-count', String(count));
        game.setAttribute('data-last-drop', 'placed');
        keepClearOfFlags();
        say('Right: the ' + nameOf(weapon) + ' is with ' + PLACES[army] + '. ' +
            count + ' of ' + weapons.length + ' placed.');
        if (count === weapons.length)
            solve();
    }

    function refuse(weapon, army) {
        game.setAttribute('data-last-drop', 'refused');
        say('No: the ' + nameOf(weapon) + ' is not ' + OWNERS[army] + '. It goes back to the armoury.');
        flash(weapon, 'refused');
        flash(document.getElementById('army-' + army), 'refused');
    }

    // The one way a weapon reaches a flag. Returns whether it was placed.
    function attemptDrop(weapon, army) {
        var wasCarried = carried === weapon;
        if (wasCarried)
            setCarried(null);
        if (isPlaced(weapon) || !OWNERS.hasOwnProperty(army))
            return false;
        if (weapon.getAttribute('data-army') === army) {
            place(weapon, army);
            return true;
        }
        refuse(weapon, army);
        return false;
    }

    function solve() {
        passwordBox.textContent = password();
        solvedBox.hidden = false;
        game.setAttribute('data-solved', 'true');
        document.documentElement.style.scrollPaddingTop = '';
        say('Every weapon is with its army. The password is shown below the flags.');
    }

    // After a keyboard drop the focus goes to the next weapon still in the armoury,
    // or to the password once there is none.
    function focusAfterDrop(weapon, placed) {
        if (!placed) {
            weapon.focus();
            return;
        }
        var next = weapons.filter(function (w) { return !isPlaced(w); })[0];
        if (next) {
            next.focus();
        } else {
            solvedBox.setAttribute('tabindex', '-1');
            solvedBox.focus();
        }
    }

    // ---- The zoomed view ----

    function openZoom(weapon) {
        var picture = weapon.querySelector('img');
        var zoomPicture = document.getElementById('zoom-picture');
        var facts = document.getElementById('zoom-facts');
        zoomOpener = document.activeElement;
        document.getElementById('zoom-name').textContent = nameOf(weapon);
        zoomPicture.src = picture.getAttribute('src');
        zoomPicture.alt = picture.alt;
        zoomPicture.width = picture.width;
        zoomPicture.height = picture.height;
        facts.textContent = '';
        facts.appendChild(weapon.closest('.slot').querySelector('.facts ul').cloneNode(true));
        if (!zoom.open)
            zoom.showModal();
        document.getElementById('zoom-close').focus();
    }

    zoom.addEventListener('close', function () {
        if (zoomOpener && document.contains(zoomOpener))
            zoomOpener.focus();
        zoomOpener = null;
    });
    document.getElementById('zoom-close').addEventListener('click', function () {
        zoom.close();
    });
    // A click on the dimmed page around the view closes it too.
    zoom.addEventListener('click', function (event) {
        if (event.target === zoom)
            zoom.close();
    });

    // ---- Weapons ----

    weapons.forEach(function (weapon) {
        var slot = weapon.closest('.slot');

        weapon.addEventListener('keydown', function (event) {
            if (event.key === 'Enter' || event.key === ' ' || event.key === 'Spacebar') {
                event.preventDefault();
                pickUp(weapon, true);
            } else if ((event.key === 'z' || event.key === 'Z') && !event.ctrlKey && !event.altKey && !event.metaKey) {
                event.preventDefault();
                openZoom(weapon);
            }
        });
        weapon.addEventListener('click', function () {
            pickUp(weapon, false);
        });

        weapon.addEventListener('dragstart', function (event) {
            if (isPlaced(weapon)) {
                event.preventDefault();
                return;
            }
            if (carried)
                setCarried(null);
            dragged = weapon;
            weapon.classList.add('dragging');
            event.dataTransfer.effectAllowed = 'move';
            event.dataTransfer.setData('text/plain', weapon.id);
        });
        weapon.addEventListener('dragend', function () {
            weapon.classList.remove('dragging');
            dragged = null;
            armies.forEach(function (a) { a.classList.remove('over'); });
        });

        slot.addEventListener('contextmenu', function (event) {
            event.preventDefault();
            openZoom(weapon);
        });
        slot.querySelector('.details').addEventListener('click', function () {
            openZoom(weapon);
        });
    });

    // ---- Flags and their columns ----

    function weaponFromDrag(event) {
        if (dragged)
            return dragged;
        var id = event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
        var element = id ? document.getElementById(id) : null;
        return element && element.classList.contains('weapon') ? element : null;
    }

    armies.forEach(function (column) {
        var flag = column.querySelector('.flag');
        var army = flag.getAttribute('data-army');

        function allow(event) {
            event.preventDefault();
            if (event.dataTransfer)
                event.dataTransfer.dropEffect = 'move';
            column.classList.add('over');
        }
        column.addEventListener('dragenter', allow);
        column.addEventListener('dragover', allow);
        column.addEventListener('dragleave', function (event) {
            if (!column.contains(event.relatedTarget))
                column.classList.remove('over');
        });
        column.addEventListener('drop', function (event) {
            event.preventDefault();
            column.classList.remove('over');
            var weapon = weaponFromDrag(event);
            if (weapon)
                attemptDrop(weapon, army);
        });

        flag.addEventListener('click', function () {
            if (carried)
                attemptDrop(carried, army);
            else
                say('Pick up a weapon first, then choose its flag.');
        });
        flag.addEventListener('keydown', function (event) {
            var index = flags.indexOf(flag);
            if (event.key === 'Enter' || event.key === ' ' || event.key === 'Spacebar') {
                event.preventDefault();
                if (!carried) {
                    say('Pick up a weapon first: Tab to it and press Enter.');
                    return;
                }
                var weapon = carried;
                focusAfterDrop(weapon, attemptDrop(weapon, army));
            } else if (event.key === 'ArrowRight' || event.key === 'ArrowDown') {
                event.preventDefault();
                flags[(index + 1) % flags.length].focus();
            } else if (event.key === 'ArrowLeft' || event.key === 'ArrowUp') {
                event.preventDefault();
                flags[(index + flags.length - 1) % flags.length].focus();
            }
        });
    });

    // Escape puts a picked-up weapon back, wherever the focus is (the zoomed view handles
    // its own Escape).
    document.addEventListener('keydown', function (event) {
        if (event.key === 'Escape' && carried && !zoom.open) {
            event.preventDefault();
            putBack(true);
        }
    });
}());
