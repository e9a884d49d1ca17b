-- Conversations between users. Clients read messages and member rows of their
-- own conversations and insert messages; everything else goes through the
-- messaging procedures.

create table public.conversations (
  id uuid primary key default gen_random_uuid(),
  is_group boolean not null default false,
  name text,
  -- A class's group chat; cleared when the class is deleted.
  class_id uuid references public.classes (id) on delete set null,
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default now(),
  last_message text,
  last_message_at timestamptz
);
create unique index conversations_class_id_key on public.conversations (class_id) where class_id is not null;

create table public.conversation_members (
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  member_id uuid not null references public.profiles (id) on delete cascade,
  last_read_at timestamptz,
  joined_at timestamptz not null default now(),
  primary key (conversation_id, member_id)
);
create index conversation_members_member_id_idx on public.conversation_members (member_id);

create table public.messages (
  id uuid primary key default gen_random_uuid(),
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  sender_id uuid references public.profiles (id) on delete cascade,
  body text not null check (btrim(body) <> '' and length(body) <= 10000),
  created_at timestamptz not null default now()
);
create index messages_conversation_id_idx on public.messages (conversation_id, created_at);
create index messages_sender_id_idx on public.messages (sender_id);

-- People a user reached by code or by starting a conversation.
create table public.contacts (
  owner_id uuid not null references public.profiles (id) on delete cascade,
  contact_id uuid not null references public.profiles (id) on delete cascade,
  created_at timestamptz not null default now(),
  primary key (owner_id, contact_id),
  check (owner_id <> contact_id)
);
create index contacts_contact_id_idx on public.contacts (contact_id);

create function private.message_added() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    update public.conversations
       set last_message = new.body, last_message_at = new.created_at
     where id = new.conversation_id;
  else
    -- A deleted account takes its messages along; show what is left.
    update public.conversations c
       set (last_message, last_message_at) = (
             select m.body, m.created_at from public.messages m
              where m.conversation_id = c.id order by m.created_at desc limit 1)
     where c.id = old.conversation_id;
  end if;
  return null;
end
$$;

create trigger messages_changed after insert or delete on public.messages
  for each row execute function private.message_added();

-- The chat's live query: publish the table to the realtime feed when the
-- feed's schema is there (it is created by an earlier migration).
do $$
begin
  if to_regprocedure('realtime.publish_table(regclass)') is not null then
    execute 'select realtime.publish_table($1)' using 'public.messages'::regclass;
  end if;
end
$$;
